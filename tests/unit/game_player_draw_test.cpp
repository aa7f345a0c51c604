// A living player's look on the recording drawing layer: the body cell and
// its glow, mirrored in place when facing left, the wings under the body while
// they last, and the shield and air-hop rings with the shield's run-down.
#include <gtest/gtest.h>

#include <vector>

#include "framework/draw.h"
#include "game/passes/player_turn.h"
#include "game_player_support.h"

using namespace game;
using platform::testing::DrawRecord;

namespace {
class PlayerDraw : public gametest::PlayerTest {
 protected:
  // The body (and wings) of a fresh-state pass: ResetDraw, then the draw step.
  std::vector<DrawRecord> DrawOnce(yer& p) {
    draws->Clear();
    fw::ResetDraw();
    DrawPlayer(p);
    return Images();
  }
  std::vector<DrawRecord> RingsOnce(yer& p) {
    draws->Clear();
    PlayerRings(p);
    return Images();
  }
};
}  // namespace

// The centre of a 64-wide cell drawn from x argument a lies at a + 32 under
// scale 1 and at a - 32 under scale -1 (the cell reaches left of a).
TEST_F(PlayerDraw, FacingMirrorsInPlaceAndTruncatesAfterTheOffset) {
  const struct {
    int d;
    float x, y;
    int arg, yarg;
  } rows[] = {
      {1, 100, 10, 100, 10},   {0, 100, 10, 100, 10},         {-1, 100, 10, 164, 10},
      {-1, -10.5f, 0, 53, 0},  {1, -10.5f, -20.7f, -10, -20}, {-1, 100.75f, 0, 164, 0},
      {1, 100.75f, 0, 100, 0},
  };
  for (const auto& row : rows) {
    yer p;
    p.cont = 1;
    p.d = row.d;
    p.x = row.x;
    p.y = row.y;
    auto img = DrawOnce(p);
    ASSERT_EQ(img.size(), 2u);
    const float sx = row.d == -1 ? -1.0f : 1.0f;
    for (const auto& d : img) {
      EXPECT_EQ(d.sx, sx);
      EXPECT_EQ(d.sy, 1.0f);
      EXPECT_FLOAT_EQ(d.cx, row.arg + 32 * sx) << row.d << " " << row.x;
      EXPECT_FLOAT_EQ(d.cy, row.yarg + 32.0f);
    }
    EXPECT_EQ(img[0].image, gfx);
    EXPECT_EQ(img[1].image, gfxG);
    EXPECT_EQ(img[0].r + img[0].g + img[0].b, 3 * 255);  // untinted
    EXPECT_FLOAT_EQ(img[0].alpha, 1.0f);
    EXPECT_FLOAT_EQ(img[1].alpha, 0.5f);
  }
}

TEST_F(PlayerDraw, BodyCellFromPlayerNumberAndWalkCounter) {
  const struct { int cont, show, cell; } rows[] = {{1, 0, 0}, {2, 15, 17}, {3, 5, 22}, {4, 4, 32}, {1, 1, 0}};
  for (const auto& row : rows) {
    yer p;
    p.cont = row.cont;
    p.show = row.show;
    auto img = DrawOnce(p);
    ASSERT_EQ(img.size(), 2u);
    EXPECT_EQ(img[0].frame, row.cell);
    EXPECT_EQ(img[1].frame, row.cell);
  }
}

TEST_F(PlayerDraw, WingsUnderTheBodyAndTheirTimeRunsDown) {
  yer p;
  p.cont = 2;
  p.d = -1;
  p.x = 300;
  p.wingtick = 600;
  run.frametick = 2;  // first pass
  auto img = DrawOnce(p);
  EXPECT_EQ(p.wingtick, 599.0f);
  ASSERT_EQ(img.size(), 4u);
  EXPECT_EQ(img[0].frame, 40);  // wing cell, wing glow, body cell, body glow
  EXPECT_EQ(img[0].image, gfx);
  EXPECT_EQ(img[1].frame, 40);
  EXPECT_EQ(img[1].image, gfxG);
  EXPECT_EQ(img[2].frame, 10);
  EXPECT_EQ(img[3].frame, 10);
  EXPECT_EQ(img[0].cx, img[2].cx);  // mirrored together, one place
  EXPECT_EQ(img[0].sx, -1.0f);

  p.wingtick = 1;
  EXPECT_EQ(DrawOnce(p).size(), 4u);
  EXPECT_EQ(p.wingtick, 0.0f);
  EXPECT_EQ(DrawOnce(p).size(), 2u);
  EXPECT_EQ(p.wingtick, 0.0f);
  p.wingtick = -3;
  EXPECT_EQ(DrawOnce(p).size(), 2u);
  EXPECT_EQ(p.wingtick, -3.0f);
}

TEST_F(PlayerDraw, WingCellMovesEveryTwoPasses) {
  const struct {
    int pass, cell;
  } rows[] = {{1, 40}, {2, 41}, {3, 41}, {14, 47}, {15, 47}, {16, 40}, {17, 40}, {19, 41}};
  for (const auto& row : rows) {
    yer p;
    p.cont = 1;
    p.wingtick = 10;
    run.frametick = 2 * row.pass;
    EXPECT_EQ(DrawOnce(p)[0].frame, row.cell) << row.pass;
  }
}

TEST_F(PlayerDraw, SkippedPassDrawsNothingButTimersRunDown) {
  fw::Options[7] = 1;
  fw::SkipDraw = 1;
  yer p;
  p.cont = 1;
  p.wingtick = 5;
  p.shieldtick = 300;
  p.hoptick = 300;
  EXPECT_TRUE(DrawOnce(p).empty());
  EXPECT_TRUE(RingsOnce(p).empty());
  EXPECT_EQ(p.wingtick, 4.0f);
  EXPECT_LT(p.shieldtick, 300.0f);
}

TEST_F(PlayerDraw, RingFramesPositionsAndTheirTest) {
  // Air-hop ring alone (no shield): frame by budget, scale 0.75, never changed.
  const struct {
    float hop;
    int frame;
  } rows[] = {{300, 0}, {301.5f, 0}, {150, 50}, {3, 99}, {2, 99}, {303, -1}, {0, -2}};
  for (const auto& row : rows) {
    yer p;
    p.x = 100;
    p.y = 200;
    p.hoptick = row.hop;
    fw::ResetDraw();
    auto img = RingsOnce(p);
    EXPECT_EQ(p.hoptick, row.hop);
    if (row.frame < 0) {
      EXPECT_TRUE(img.empty()) << row.hop;
    } else {
      ASSERT_EQ(img.size(), 1u) << row.hop;
      EXPECT_EQ(img[0].image, arc);
      EXPECT_EQ(img[0].frame, row.frame);
      EXPECT_FLOAT_EQ(img[0].cx, 84 + 48.0f);  // left edge 84, 96 wide
      EXPECT_FLOAT_EQ(img[0].cy, 184 + 48.0f);
      EXPECT_EQ(img[0].sx, 0.75f);
      EXPECT_EQ(img[0].blend, platform::LIGHTBLEND);
    }
    int r, g, b;
    platform::GetColor(r, g, b);
    if (row.frame == -2) {
      EXPECT_EQ(r + g + b, 3 * 255) << "no ring, no state change";
    } else {
      EXPECT_EQ(g, 180) << "set up even when the frame test fails";
      EXPECT_EQ(platform::GetBlend(), platform::ALPHABLEND);
    }
  }
}

TEST_F(PlayerDraw, ShieldRingThenHopRingCentredAndNeverMirrored) {
  const struct {
    float x;
    int shieldLeft, hopLeft;
  } rows[] = {{100, 74, 84}, {-40, -65, -56}};
  for (const auto& row : rows) {
    yer p;
    p.x = row.x;
    p.y = row.x;
    p.shieldtick = 300;
    p.hoptick = 150;
    fw::SetSize(-1, 1);  // as the body of a player facing left leaves it
    auto img = RingsOnce(p);
    ASSERT_EQ(img.size(), 2u);
    EXPECT_FLOAT_EQ(img[0].cx, row.shieldLeft + 64 * 0.9f);
    EXPECT_FLOAT_EQ(img[0].cy, row.shieldLeft + 64 * 0.9f);
    EXPECT_EQ(img[0].sx, 0.9f);
    EXPECT_EQ(img[0].g, 80);
    EXPECT_EQ(img[0].blend, platform::LIGHTBLEND);
    EXPECT_EQ(img[1].blend, platform::LIGHTBLEND);
    EXPECT_FLOAT_EQ(img[1].cx, row.hopLeft + 48.0f);
    EXPECT_EQ(img[1].sx, 0.75f);
    EXPECT_EQ(img[1].g, 180);
    EXPECT_EQ(img[1].frame, 50);
    float sx, sy;
    platform::GetScale(sx, sy);
    EXPECT_EQ(sx, 0.75f);  // the hop ring's state is left
    EXPECT_EQ(sy, 0.75f);
  }
}

// 300 at a steady 0.7 lasts 330 passes: 329 drawn frames 0..99, then a pass
// that runs the tick below 0 and draws nothing, then nothing at all.
TEST_F(PlayerDraw, ShieldRunsDownByGameSpeedAndLasts330Passes) {
  yer p;
  p.shieldtick = 300;
  std::vector<int> frames;
  int passes = 0;
  while (p.shieldtick > 0) {
    ++passes;
    for (const auto& d : RingsOnce(p)) frames.push_back(d.frame);
    if (passes == 1) {
      EXPECT_NEAR(p.shieldtick, 299.09f, 1e-3);
    }
  }
  EXPECT_EQ(passes, 330);
  ASSERT_EQ(frames.size(), 329u);
  EXPECT_EQ(frames.front(), 0);
  EXPECT_EQ(frames.back(), 99);
  EXPECT_NEAR(p.shieldtick, -0.301f, 1e-2);
  const float left = p.shieldtick;
  EXPECT_TRUE(RingsOnce(p).empty());
  EXPECT_EQ(p.shieldtick, left);

  const struct {
    float speed;
    int passes;
  } rows[] = {{1.5f, 154}, {0.1f, 2308}};
  for (const auto& row : rows) {
    fw::gamespeed = row.speed;
    p.shieldtick = 300;
    int n = 0;
    while (p.shieldtick > 0) ++n, PlayerRings(p);
    EXPECT_EQ(n, row.passes) << row.speed;
  }
}
