// The title screen's drawing against the recording layer on the three virtual
// screens: stripes, credits panel, mode grid, player box, logo and tiles.
#include <gtest/gtest.h>

#include "framework/draw.h"
#include "framework/tables.h"
#include "game/tables.h"
#include "framework_test_folder.h"
#include "game/title/title_state.h"
#include "platform/graphics.h"
#include "platform/testing/recording_graphics.h"

using namespace game;
using platform::testing::DrawRecord;

namespace {
struct ScreenCase {
  int w, h, stripes, lastBlue, groupX[3], itemY0;
};
const ScreenCase kScreens[] = {
    {1280, 960, 97, 98, {92, 412, 668}, 650},
    {1600, 900, 91, 95, {140, 540, 860}, 620},
    {1440, 900, 91, 95, {116, 476, 764}, 620},
};

class TitleScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    rec = &platform::testing::UseRecordingGraphics();
    for (int& d : fw::DrawMax) d = 50000;
  }
  fwtest::TempDataFolder folder{"title_screen"};
  platform::testing::RecordingGraphics* rec = nullptr;
};
}  // namespace

TEST_F(TitleScreen, StripesCoverTheScreenDarkToLight) {
  for (const auto& s : kScreens) {
    fw::JScrw = s.w, fw::JScrh = s.h;
    rec->Clear();
    DrawTitleBackground();
    auto rects = rec->Of(DrawRecord::Rect);
    ASSERT_EQ(static_cast<int>(rects.size()), s.stripes) << s.w;
    EXPECT_EQ(rects.front().b, 50);
    EXPECT_EQ(rects.back().b, s.lastBlue);
    EXPECT_EQ(rects.back().y, 3.0f * s.h);
    EXPECT_EQ(rects.front().w, s.w + 1800.0f);
    EXPECT_EQ(rects.front().rotation, -45.0f);
  }
}

TEST_F(TitleScreen, CreditsPanelSlidesInAndRests) {
  credits = 21;
  for (int n = 1; n <= 20; ++n) Credit[n] = "line " + std::to_string(n);
  struct Case { int myScrw; int tick; float panelX; };
  const Case cases[] = {{1024, 0, -300}, {1024, 31, 10}, {800, 0, -393}, {800, 31, 10}};
  for (const auto& c : cases) {
    fw::MyScrw = c.myScrw;
    TitleState t;
    t.introtick = c.tick;
    rec->Clear();
    DrawCreditsPanel(t);
    EXPECT_EQ(t.introtick, c.tick + 1);
    auto rects = rec->Of(DrawRecord::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].x, c.panelX);
    EXPECT_EQ(rects[0].y, 150);
    EXPECT_EQ(rects[0].h, 422);
    auto texts = rec->Of(DrawRecord::Text);
    ASSERT_EQ(texts.size(), 20u);
    EXPECT_EQ(texts[19].y, 538);
  }
}

TEST_F(TitleScreen, ModeGridPlacesElevenButtonsAndTheHeading) {
  for (const auto& s : kScreens) {
    fw::JScrw = s.w, fw::JScrh = s.h;
    TitleState t;
    t.menugroup = 0;
    t.menucell = 2;
    fw::GameMode = 2;
    fw::GameFlags = 0;
    rec->Clear();
    DrawModeGrid(t);
    auto rects = rec->Of(DrawRecord::Rect);
    // Each button: border then face; "Calm" is the first face.
    ASSERT_GE(rects.size(), 2u);
    EXPECT_EQ(rects[1].x, s.groupX[0]);
    EXPECT_EQ(rects[1].y, s.itemY0);
    auto texts = rec->Of(DrawRecord::Text);
    ASSERT_EQ(texts.size(), 12u);  // eleven labels and the heading
    EXPECT_EQ(texts[4].text, "Difficulty");
    EXPECT_EQ(texts[11].text, "Zozovo Derev");
  }
}

TEST_F(TitleScreen, PlayerBoxLogoAndTileRow) {
  fw::JScrw = 1280, fw::JScrh = 960;
  fw::Options[5] = 800;
  rec->FakeImage("PlatRaw.png", 640, 640);
  rec->FakeImage("PlatGlow.png", 640, 640);
  rec->FakeImage("VoltrickLogo.png", 900, 280);
  gfx = platform::LoadAnimImage("PlatRaw.png", 64, 64, 0, 100, 3);
  gfxG = platform::LoadAnimImage("PlatGlow.png", 64, 64, 0, 100, 3);
  gamelogo = platform::LoadImage("VoltrickLogo.png", 3);
  ASSERT_NE(gfx, 0);
  ASSERT_NE(gamelogo, 0);
  TitleState t;
  t.menugroup = 3;
  t.menucell = 12;
  t.introtick = 32;
  fw::GameLevel = 0;
  rec->Clear();
  DrawTitleModes(t);
  auto texts = rec->Of(DrawRecord::Text);
  bool sawPlayers = false;
  for (auto& x : texts) sawPlayers |= x.text == "Players : 1";
  EXPECT_TRUE(sawPlayers);
  int logos = 0, tiles = 0;
  for (auto& d : rec->Of(DrawRecord::Image)) {
    if (d.image == gamelogo) {
      ++logos;
      EXPECT_EQ(d.x, 640 + 60);
      EXPECT_EQ(d.y, 480 - 260);
    }
    if (d.image == gfx && d.frame == 90) ++tiles;
  }
  EXPECT_EQ(logos, 1);
  EXPECT_EQ(tiles, 21);
  EXPECT_EQ(t.TilePhase, 1);
  gfx = gfxG = gamelogo = 0;
}
