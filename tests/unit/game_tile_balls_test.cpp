// Thrown balls on a tile: the hit test's windows, the painting and repainting
// rules with their awards, and the bounce.
#include <gtest/gtest.h>

#include "platform_support.h"

using namespace game;

namespace {
class TileBalls : public gametest::PlatformTest {};
}  // namespace

TEST_F(TileBalls, HitWindows) {
  auto row = Row(kWhiteRow, 300, 400, 2);  // tile 0 at x 300, surface 400
  struct Case {
    int dx;
    double below;  // ball bottom below the surface
    float ys;
    int t;
    bool hit;
  } cases[] = {
      {0, 0, 0, kThrownBall, true},      {38, 0, 0, kThrownBall, false},   {-38, 0, 0, kThrownBall, false},
      {37, 0, 0, kThrownBall, true},     {0, -5, 0, kThrownBall, false},   {0, 5, 0, kThrownBall, false},
      {0, 4, 0, kThrownBall, true},      {0, 11, 0, kThrownBall, false},   {0, 12, 0, kThrownBall, true},
      {0, 20, 0, kThrownBall, true},     {0, 21, 0, kThrownBall, false},   {0, 5, -1.0f, kThrownBall, true},
      {0, 0, -1.5f, kThrownBall, false}, {0, -20, 16, kThrownBall, true},  {0, -20, 14, kThrownBall, false},
      {0, 0, 0, kLyingBall, false},      {0, 0, 0, kCarriedBall, false},   {0, 0, 0, kPowerBase + 3, false},
  };
  for (const Case& c : cases) {
    here ball;
    ball.t = c.t;
    ball.x = 300 + c.dx;
    ball.y = static_cast<int>(400 + c.below) - 24;
    ball.ys = c.ys;
    EXPECT_EQ(BallOnTile(*row, 0, ball), c.hit) << c.dx << " " << c.below << " " << c.ys << " " << c.t;
  }
  // A surface off the whole pixel: 4.9 away hits, 5 away does not.
  row->y = 400.1f;
  here ball;
  ball.t = kThrownBall;
  ball.x = 300;
  ball.y = 400 - 24 + 5;
  EXPECT_TRUE(BallOnTile(*row, 0, ball));
  row->y = 396;
  ball.y = 401 - 24;
  EXPECT_FALSE(BallOnTile(*row, 0, ball));
  // A tile still dropping in: its top is y + oy.
  row->y = 400;
  row->oy[25] = -100;
  ball.y = 300 - 24;
  EXPECT_TRUE(BallOnTile(*row, 0, ball));
  ball.y = 400 - 24;
  EXPECT_FALSE(BallOnTile(*row, 0, ball));
  row->oy[25] = 0;
  // Kinds other than coloured and white catch nothing.
  row->t = 2;
  ball.y = 396 - 24;
  EXPECT_FALSE(BallOnTile(*row, 0, ball));
}

TEST_F(TileBalls, PaintRepaintAndCombo) {
  Player(1, 0, 0);
  auto p2 = Player(2, 0, 0);
  auto white = Row(kWhiteRow, 300, 400, 2);
  auto coloured = Row(kColouredRow, 800, 400, 2);
  white->hit[26] = 1;  // tile 1 painted by player 1
  auto ball = Ball(2, 300, 376, 4);
  struct Step {
    form* row;
    int n;
    int combo, score, floors, played;
  } steps[] = {
      {white.get(), 0, 2, 10, 1, 1},   // paints: combo + 2, 5 x combo, sound 11
      {white.get(), 1, 3, 13, 1, 0},   // repaints player 1's tile: combo + 1, combo points
      {coloured.get(), 0, 4, 17, 1, 0},
      {white.get(), 2, 6, 47, 2, 1},
  };
  for (const Step& s : steps) {
    effects->Clear();
    PaintByBall(*s.row, s.n, *ball, 0);
    EXPECT_EQ(ball->combo, s.combo);
    EXPECT_EQ(p2->score, s.score);
    EXPECT_EQ(p2->Floors, s.floors);
    EXPECT_EQ(s.row->hit[s.n + 25], 2);
    EXPECT_EQ(Played().size(), static_cast<size_t>(s.played));
  }
  EXPECT_EQ(blurs.Count(), 2) << "an after-image for each painting only";
  EXPECT_EQ(fw::scoreget.Count(), 4);
  EXPECT_EQ(fw::scoreget.Last()->x, 332.0f);
  EXPECT_EQ(fw::scoreget.Last()->y, 368.0f);
  EXPECT_EQ(fw::scoreget.Last()->n, 30);
  // Ten times while Slowdown runs: combo 8 paints for 40, shown as 400.
  fw::slotime = 5;
  white->hit[27] = 0;
  PaintByBall(*white, 2, *ball, 0);
  EXPECT_EQ(fw::scoreget.Last()->n, 400);
  fw::slotime = 0;
}

TEST_F(TileBalls, GreenBallsPaintButNeverRepaint) {
  auto p3 = Player(3, 0, 0);
  auto white = Row(kWhiteRow, 300, 400, 2);
  white->hit[26] = 1;
  auto green = Ball(3, 300, 376, 0, 1);
  PaintByBall(*white, 1, *green, 0);  // painted by player 1: nothing at all
  EXPECT_EQ(white->hit[26], 1);
  EXPECT_EQ(green->combo, 0);
  EXPECT_EQ(p3->score, 0);
  EXPECT_TRUE(Played().empty());
  PaintByBall(*white, 0, *green, 1);  // unpainted: painted like a plain ball
  EXPECT_EQ(white->hit[25], 3);
  EXPECT_EQ(green->combo, 2);
  EXPECT_EQ(p3->Floors, 1);
  EXPECT_EQ(blurs.First()->y, 425.0f) << "a baddie stood there: one pixel lower";
  // A thrower already out of the game still scores.
  p3->dead = 1;
  PaintByBall(*white, 2, *green, 0);
  EXPECT_EQ(p3->Floors, 2);
}

TEST_F(TileBalls, BounceSetsTheBallOnTheSurface) {
  // The surface is the row's y plus the tile's offset (a tile still dropping
  // in, or falling away).
  const float surfaces[] = {500.0f, 20.5f, 100.75f, 500.0f, 500.0f};
  const float offsets[] = {0, 0, 0, -100.5f, 30};
  const int want[] = {476, -3, 76, 375, 506};
  for (int i = 0; i < 5; ++i) {
    platforms.Clear();
    auto row = Row(kColouredRow, 0, surfaces[i], 1, offsets[i]);
    here ball;
    ball.t = kThrownBall;
    ball.heavy = 1;
    ball.x = 7;
    ball.combo = 4;
    int pressed = 0;
    BounceBall(*row, 0, ball, pressed);
    EXPECT_EQ(ball.y, want[i]);
    EXPECT_EQ(ball.ys, -16.0f);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(ball.x, 7);
    EXPECT_EQ(ball.combo, 4);
  }
}

TEST_F(TileBalls, OneBounceAPassAndEveryBallOnATile) {
  Player(1, 0, 0);
  auto row = Row(kWhiteRow, 300, 500, 2);
  auto a = Ball(1, 330, 476, 2);  // inside tiles 0 and 1
  auto b = Ball(1, 300, 476, 2);
  int pressed = 0;
  LandBalls(*row, 0, pressed);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(row->hit[25], 1);
  EXPECT_EQ(a->combo, 2) << "the first ball paints";
  EXPECT_EQ(b->combo, 1) << "the second finds the tile painted";
  EXPECT_EQ(a->ys, -16.0f);
  EXPECT_EQ(b->ys, -16.0f);
  pressed = 0;
  LandBalls(*row, 1, pressed);
  EXPECT_EQ(pressed, 0) << "rising at 16, no ball meets tile 1";
  EXPECT_EQ(row->hit[26], 0);
}
