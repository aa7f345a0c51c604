// The drawing helpers against the recording drawing layer: state helpers,
// text alignment, placement by the scaled top-left corner, draw budgets, the
// glow copy and what it puts back, and the slow-system gate.
#include <gtest/gtest.h>

#include <array>

#include "framework/draw.h"
#include "framework/tables.h"
#include "framework_test_folder.h"
#include "platform/graphics.h"
#include "platform/testing/recording_graphics.h"

using namespace fw;
using platform::testing::DrawRecord;

namespace {
class Draw : public ::testing::Test {
 protected:
  void SetUp() override {
    rec = &platform::testing::UseRecordingGraphics();
    platform::Graphics(800, 600);
    platform::SetVirtualResolution(1280, 960);
    rec->FakeImage("sprite.png", 64, 64);
    rec->FakeImage("glow.png", 128, 128);
    platform::AutoMidHandle(true);
    sprite = platform::LoadImage("sprite.png");
    glow = platform::LoadImage("glow.png");
    platform::AutoMidHandle(false);
    for (int k = 0; k < 20; ++k) DrawMax[k] = 100, DrawCount[k] = 0;
    Options[7] = 0;
    SkipDraw = 0;
    ResetDraw();
  }
  void TearDown() override {
    Options[7] = 0;
    SkipDraw = 0;
    for (int k = 0; k < 20; ++k) DrawMax[k] = (k == 1 || k == 2) ? 50000 : 0, DrawCount[k] = 0;
    platform::testing::UseRealGraphics();
  }
  std::vector<DrawRecord> Images() const { return rec->Of(DrawRecord::Image); }
  struct State {
    float sx, sy, alpha, rot;
    int blend, r, g, b;
    bool operator==(const State&) const = default;
  };
  static State Now() {
    State s{};
    platform::GetScale(s.sx, s.sy);
    s.alpha = platform::GetAlpha();
    s.rot = platform::GetRotation();
    s.blend = platform::GetBlend();
    platform::GetColor(s.r, s.g, s.b);
    return s;
  }
  fwtest::TempDataFolder folder{"draw"};
  platform::testing::RecordingGraphics* rec = nullptr;
  int sprite = 0, glow = 0;
};
}  // namespace

TEST_F(Draw, SizeRotationAndReset) {
  SetSize(2);
  EXPECT_EQ((State{2, 2, 1, 0, platform::ALPHABLEND, 255, 255, 255}), Now());
  SetSize(2, 3);
  SetRot(30);
  SetCol(1, 2, 3, 0.5f);
  Blend(3);
  EXPECT_EQ((State{2, 3, 0.5f, 30, platform::LIGHTBLEND, 1, 2, 3}), Now());
  ResetDraw();
  EXPECT_EQ((State{1, 1, 1, 0, platform::ALPHABLEND, 255, 255, 255}), Now());
}

TEST_F(Draw, ColourIsClampedAndTruncatedAlphaOnlyWhenGiven) {
  platform::SetAlpha(0.4f);
  SetCol(300, -5, 128.7f);
  EXPECT_EQ((std::array{Now().r, Now().g, Now().b}), (std::array{255, 0, 128}));
  EXPECT_FLOAT_EQ(Now().alpha, 0.4f);
  const std::pair<float, float> alphas[] = {{1.5f, 1}, {0, 0}, {-2, 0}, {0.25f, 0.25f}};
  for (auto [given, set] : alphas) {
    SetCol(255.9f, 10.9f, -3, given);
    EXPECT_FLOAT_EQ(Now().alpha, set) << given;
    EXPECT_EQ((std::array{Now().r, Now().g, Now().b}), (std::array{255, 10, 0}));
  }
}

TEST_F(Draw, BlendCodes) {
  const std::pair<int, int> rows[] = {{0, platform::SOLIDBLEND}, {1, platform::ALPHABLEND},
                                      {2, platform::SHADEBLEND}, {3, platform::LIGHTBLEND}};
  for (auto [code, mode] : rows) {
    Blend(code);
    EXPECT_EQ(platform::GetBlend(), mode) << code;
    Blend(7);
    Blend(-1);
    EXPECT_EQ(platform::GetBlend(), mode) << "unknown codes change nothing";
  }
}

TEST_F(Draw, TextAlignment) {
  platform::SetImageFont(platform::LoadImageFont("none.ttf", 10));  // 5 pixels a character, 10 high
  ASSERT_EQ(platform::TextWidth("a"), 5);
  SetSize(3);  // the scale does not enter the offset
  struct Row { int h, v; float x, y; };
  const Row rows[] = {{0, 0, 100, 50}, {1, 1, 98, 45}, {2, 2, 95, 40}, {3, -1, 100, 50}, {-1, 3, 100, 50}};
  for (const Row& r : rows) {
    rec->Clear();
    Text(100, 50, "a", r.h, r.v);
    auto texts = rec->Of(DrawRecord::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].x, r.x) << r.h;
    EXPECT_EQ(texts[0].y, r.y) << r.v;
    EXPECT_EQ(texts[0].text, "a");
  }
}

TEST_F(Draw, ImagePlacedByItsScaledTopLeftCorner) {
  SetSize(2);
  drawimg(sprite, 100, 50, 0, 1);
  auto im = Images();
  ASSERT_EQ(im.size(), 1u);
  EXPECT_EQ(im[0].x, 164);
  EXPECT_EQ(im[0].y, 114);
  EXPECT_NEAR(im[0].cx, 164, 1e-3);  // the frame's centre lands on the handle point
  EXPECT_EQ(DrawCount[1], 1);
  EXPECT_EQ((State{2, 2, 1, 0, platform::ALPHABLEND, 255, 255, 255}), Now());
}

TEST_F(Draw, BudgetsPerKind) {
  DrawMax[1] = 2, DrawCount[1] = 2;
  drawimg(sprite, 0, 0, 0, 1);
  EXPECT_TRUE(Images().empty());
  EXPECT_EQ(DrawCount[1], 2);
  drawimg(sprite, 0, 0, 0, 3);
  EXPECT_EQ(Images().size(), 1u);
  EXPECT_EQ(DrawCount[3], 1);
  DrawMax[3] = 0, DrawCount[3] = 0;  // particles before the first speed test
  drawimg(sprite, 0, 0, 0, 3);
  EXPECT_EQ(Images().size(), 1u);
  drawimg(sprite, 0, 0, 0, 20);  // no such kind
  drawimg(sprite, 0, 0, 0, -1);
  EXPECT_EQ(Images().size(), 1u);
}

TEST_F(Draw, GlowCopyOverTheImageAndStateRestored) {
  SetSize(2);
  SetCol(10, 20, 30, 0.8f);
  SetRot(15);
  State before = Now();
  GlowImg(sprite, 100, 50, 0, 0, 1.5f, 0.5f);
  auto im = Images();
  ASSERT_EQ(im.size(), 2u);
  EXPECT_EQ(im[0].image, sprite);
  EXPECT_EQ(im[0].blend, platform::ALPHABLEND);
  EXPECT_FLOAT_EQ(im[0].sx, 2);
  EXPECT_EQ(im[1].image, sprite);
  EXPECT_EQ(im[1].blend, platform::LIGHTBLEND);
  EXPECT_FLOAT_EQ(im[1].sx, 3);
  EXPECT_FLOAT_EQ(im[1].alpha, 0.4f);
  EXPECT_EQ(im[1].r, 10);
  EXPECT_FLOAT_EQ(im[1].rotation, 15);
  for (auto& r : im) EXPECT_EQ(std::pair(r.x, r.y), std::pair(164.0f, 114.0f));
  EXPECT_EQ(before, Now());
  EXPECT_EQ(DrawCount[1], 1);
  EXPECT_EQ(DrawCount[2], 1);
}

TEST_F(Draw, GlowSheetSitsOnTheMainImagesPoint) {
  GlowImage(sprite, 0, 0, 0, glow, 1, 0.25f);
  auto im = Images();
  ASSERT_EQ(im.size(), 2u);
  EXPECT_EQ(im[1].image, glow);
  EXPECT_EQ(std::pair(im[1].x, im[1].y), std::pair(32.0f, 32.0f));  // from the 64x64 frame, not 128x128
}

TEST_F(Draw, GlowCopiesKeepTheirOwnBudgets) {
  State before = Now();
  DrawMax[1] = 0;
  GlowImg(sprite, 0, 0, 0, 0, 1, 0.5f);
  ASSERT_EQ(Images().size(), 1u);
  EXPECT_EQ(Images()[0].blend, platform::LIGHTBLEND);
  EXPECT_EQ(DrawCount[1], 0);
  EXPECT_EQ(DrawCount[2], 1);
  EXPECT_EQ(before, Now());
  DrawMax[1] = 100, DrawMax[2] = 1;
  rec->Clear();
  GlowImg(sprite, 0, 0, 0, 0, 1, 0.5f);
  ASSERT_EQ(Images().size(), 1u);
  EXPECT_EQ(Images()[0].blend, platform::ALPHABLEND);
  EXPECT_EQ(before, Now());
}

TEST_F(Draw, SlowSystemSkipsSpritesOnUnpresentedPasses) {
  Options[7] = 1;
  SkipDraw = 1;
  SetSize(2);
  State before = Now();
  drawimg(sprite, 0, 0, 0, 1);
  GlowImg(sprite, 0, 0, 0, 0, 1, 0.5f);
  Text(0, 0, "still drawn", 0, 0);
  EXPECT_TRUE(Images().empty());
  EXPECT_EQ(rec->Of(DrawRecord::Text).size(), 1u);
  EXPECT_EQ(DrawCount[1] + DrawCount[2], 0);
  EXPECT_EQ(before, Now());
  SkipDraw = 0;
  drawimg(sprite, 0, 0, 0, 1);
  EXPECT_EQ(Images().size(), 1u);
  Options[7] = 0;
  SkipDraw = 1;  // every pass draws while slow-system mode is off
  drawimg(sprite, 0, 0, 0, 1);
  EXPECT_EQ(Images().size(), 2u);
}

TEST_F(Draw, ClearingTheCounts) {
  for (int k = 0; k < 20; ++k) DrawCount[k] = k + 1;
  CLS3d(0);
  EXPECT_TRUE(rec->Of(DrawRecord::Cls).empty());
  for (int k = 0; k < 20; ++k) EXPECT_EQ(DrawCount[k], (k >= 1 && k <= 10) ? 0 : k + 1) << k;
  CLS3d(1);
  EXPECT_EQ(rec->Of(DrawRecord::Cls).size(), 1u);
}
