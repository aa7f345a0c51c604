// The title screen's menu button: its draw order, the flash, the amber
// choice, the dimmed state and what it leaves behind. (The title's twelve
// cells are tested with the title screen.)
#include <gtest/gtest.h>

#include "framework/menu_button.h"
#include "framework/tables.h"
#include "framework_test_folder.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/testing/recording_graphics.h"

using namespace fw;
using platform::testing::DrawRecord;

namespace {
class MenuButton : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetClockSource(&clock);
    g = &platform::testing::UseRecordingGraphics();
    ASSERT_EQ(platform::Graphics(1280, 960), 1);
    platform::SetVirtualResolution(1280, 960);
    buttonFont = platform::LoadImageFont("Sub.ttf", 24);  // 12 px a character, 24 high
    ASSERT_NE(buttonFont, 0);
    Fontb[13] = buttonFont;
    JScrw = 1280;
    JScrh = 960;
  }
  void TearDown() override {
    Fontb[13] = 0;
    platform::testing::UseRealGraphics();
    platform::SetClockSource(nullptr);
  }
  std::tuple<int, int, int> Rgb(const DrawRecord& r) const { return {r.r, r.g, r.b}; }
  platform::ManualClock clock;
  platform::testing::RecordingGraphics* g = nullptr;
  fwtest::TempDataFolder folder{"button"};  // font files resolve inside its "Files/"
  int buttonFont = 0;
};
}  // namespace

TEST_F(MenuButton, DrawsFrameBoxThenCentredCaption) {
  EXPECT_EQ(Button(100, 200, "Busy", 0, 0, 1), 0);
  ASSERT_EQ(g->log.size(), 3u);
  const DrawRecord &frame = g->log[0], &box = g->log[1], &caption = g->log[2];
  EXPECT_EQ(frame.kind, DrawRecord::Rect);
  EXPECT_EQ(std::make_tuple(frame.x, frame.y, frame.w, frame.h), std::make_tuple(98.f, 198.f, 224.f, 52.f));
  EXPECT_EQ(Rgb(frame), std::make_tuple(255, 255, 255));
  EXPECT_FLOAT_EQ(frame.alpha, 1);
  EXPECT_EQ(std::make_tuple(box.x, box.y, box.w, box.h), std::make_tuple(100.f, 200.f, 220.f, 48.f));
  EXPECT_EQ(Rgb(box), std::make_tuple(0, 0, 0));
  EXPECT_EQ(caption.kind, DrawRecord::Text);
  EXPECT_EQ(caption.image, buttonFont);
  EXPECT_FLOAT_EQ(caption.x, 210 - 24);  // 4 characters of 12 px, half of 48
  EXPECT_FLOAT_EQ(caption.y, 224 - 12);
  EXPECT_EQ(Rgb(caption), std::make_tuple(255, 255, 255));
}

TEST_F(MenuButton, BoxColourByFlagsAndClock) {
  struct Case {
    int64_t clock;
    int blink, selected;
    std::tuple<int, int, int> box;
  } cases[] = {
      {100, 1, 1, {0, 120, 180}},  {500, 1, 1, {180, 120, 0}}, {399, 1, 0, {0, 120, 180}},
      {400, 1, 0, {0, 0, 0}},      {500, 0, 1, {180, 120, 0}}, {100, 2, -1, {0, 0, 0}},
      {100, -1, 2, {0, 0, 0}},     {(1LL << 32) - 500, 1, 0, {0, 120, 180}},  // a wrapped, negative clock is lit
      {(1LL << 32) - 300, 1, 0, {0, 120, 180}},
  };
  for (auto& c : cases) {
    clock.now = c.clock;
    g->Clear();
    Button(0, 0, "x", c.blink, c.selected, 1);
    EXPECT_EQ(Rgb(g->log[1]), c.box) << c.clock << " " << c.blink << " " << c.selected;
  }
}

TEST_F(MenuButton, DisabledHasNoFrameAndLeavesTheAlphaDimmed) {
  struct Case {
    int enabled;
    float frame, rest;
  } cases[] = {{0, 0, 0.2f}, {1, 1, 1}, {2, 1, 1}, {-1, 1, 1}};
  for (auto& c : cases) {
    g->Clear();
    platform::SetImageFont(0);
    Button(0, 0, "x", 1, 1, c.enabled);
    EXPECT_FLOAT_EQ(g->log[0].alpha, c.frame) << c.enabled;
    EXPECT_FLOAT_EQ(g->log[1].alpha, c.rest) << c.enabled;
    EXPECT_FLOAT_EQ(g->log[2].alpha, c.rest) << c.enabled;
    // What the title screen's next text is drawn with.
    EXPECT_FLOAT_EQ(platform::GetAlpha(), c.rest);
    int r, gr, b;
    platform::GetColor(r, gr, b);
    EXPECT_EQ(std::make_tuple(r, gr, b), std::make_tuple(255, 255, 255));
    EXPECT_EQ(platform::GetImageFont(), buttonFont);
  }
}

TEST_F(MenuButton, EmptyAndWideCaptions) {
  Button(0, 0, "", 0, 0, 1);
  EXPECT_EQ(g->Of(DrawRecord::Rect).size(), 2u);
  g->Clear();
  Button(0, 0, std::string(30, 'W'), 0, 0, 1);
  auto t = g->Of(DrawRecord::Text);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_FLOAT_EQ(t[0].x, 110 - 180);  // 360 px wide, centred, not cut
}
