// A sphere's motion (speed times gamespeed + 0.2 in double, truncated toward
// zero; gravity bands and the fall cap; resting kinds; the screen wrap) and a
// thrown ball's flight running down at the end of its turn.
#include <gtest/gtest.h>

#include <vector>

#include "game/passes/sphere_steps.h"
#include "game_sphere_support.h"

using namespace game;

namespace {
class SphereMotion : public gametest::SphereTest {
 protected:
  int removeme = 1;
};
}  // namespace

TEST_F(SphereMotion, TokenRisesSlowsAndComesToRest) {
  auto s = Loose(11, 640, 500, 0, -20);
  const int ys[] = {482, 464, 447, 430, 414, 398, 383, 368, 356, 346, 339, 334, 332, 332, 332};
  const float speeds[] = {-19.37f, -18.74f, -18.11f, -17.48f, -16.85f, -16.22f, -15.59f,
                          -12.89f, -10.19f, -7.49f,  -4.79f,  -2.09f,  0,       0,       0};
  for (int f = 0; f < 15; ++f) {
    MoveSphere(s, removeme);
    EXPECT_EQ(s->y, ys[f]) << f;
    EXPECT_NEAR(s->ys, speeds[f], 1e-4) << f;
    EXPECT_EQ(s->x, 640);
  }
  EXPECT_EQ(removeme, 0);
}

TEST_F(SphereMotion, ThrownBallsArcAndFallAtTheCap) {
  auto up = Loose(kThrownBall, 640, 500, 0, -20);  // the token's path to 332, then down
  for (int f = 0; f < 12; ++f) MoveSphere(up, removeme);
  const float fall[] = {0.61f, 3.31f, 6.01f, 8.71f, 11.41f, 14.11f, 16, 16};
  MoveSphere(up, removeme);
  EXPECT_EQ(up->y, 332);
  EXPECT_NEAR(up->ys, fall[0], 1e-4);
  for (int f = 1; f < 8; ++f) {
    MoveSphere(up, removeme);
    EXPECT_NEAR(up->ys, fall[f], 1e-4);
  }
  auto lob = Loose(kThrownBall, 640, 500, 0, -4);
  const int ys[] = {496, 494, 495, 498, 504, 512, 522, 535, 549};
  for (int y : ys) {
    MoveSphere(lob, removeme);
    EXPECT_EQ(lob->y, y);
  }
  auto bounce = Loose(kThrownBall, 640, 500, 0, -16);  // exactly -16: the gentle rate once
  for (float want : {-15.37f, -12.67f, -9.97f}) {
    MoveSphere(bounce, removeme);
    EXPECT_NEAR(bounce->ys, want, 1e-4);
  }
}

// k at 0.7 is 0.89999999, just under 0.9: right moves lose the fraction.
TEST_F(SphereMotion, SidewaysMovesTruncateTowardZero) {
  struct Case {
    float speed, xs;
    std::vector<int> xs_after;
  } cases[] = {{0.7f, 10, {648, 656, 664}}, {0.7f, -10, {631, 622, 613}}, {0.1f, 3, {640, 640}},
               {0.1f, -3, {639, 638}}};
  for (const Case& c : cases) {
    fw::gamespeed = c.speed;
    auto s = Loose(kThrownBall, 640, 500, c.xs, 16);
    for (int x : c.xs_after) {
      MoveSphere(s, removeme);
      EXPECT_EQ(s->x, x) << c.speed << " " << c.xs;
    }
  }
}

TEST_F(SphereMotion, FallCapByGravityAndSpeed) {
  struct Case {
    float speed, gravity;
    int step;
    float cap;
  } cases[] = {{0.7f, 0, 14, 16},   {0.7f, 1.5f, 27, 31},  {0.7f, -0.6f, 8, 10},
               {1.5f, 0, 27, 16},   {1.5f, 1.5f, 52, 31},  {1.5f, -0.6f, 17, 10},
               {0.1f, 0, 4, 16},    {0.1f, 1.5f, 9, 31},   {0.1f, -0.6f, 3, 10}};
  for (const Case& c : cases) {
    fw::gamespeed = c.speed;
    ExtraGravity = c.gravity;
    auto s = Loose(kCarriedBall, 640, 500, 0, c.cap);
    MoveSphere(s, removeme);
    EXPECT_EQ(s->y, 500 + c.step) << c.speed << " " << c.gravity;
    EXPECT_EQ(s->ys, c.cap);
  }
}

TEST_F(SphereMotion, CarriedBallFallsLyingBallRests) {
  auto carried = Loose(kCarriedBall, 640, 500, 0, 0);
  for (float want : {2.7f, 5.4f, 8.1f, 10.8f, 13.5f, 16.0f}) {
    MoveSphere(carried, removeme);
    EXPECT_NEAR(carried->ys, want, 1e-4);
  }
  for (float speed : {0.1f, 0.7f, 1.5f})
    for (float gravity : {0.0f, 1.5f, -0.6f}) {
      fw::gamespeed = speed;
      ExtraGravity = gravity;
      auto lying = Loose(kLyingBall, 640, 500, 0, 0);
      MoveSphere(lying, removeme);
      EXPECT_EQ(lying->y, 500);
      EXPECT_EQ(lying->ys, 0.0f);
    }
}

// Low gravity: the slow band lasts so long that the ball leaves by the top.
TEST_F(SphereMotion, LowGravityThrowWrapsFromTheTop) {
  ExtraGravity = -0.6f;
  auto s = Loose(kThrownBall, 640, 500, 0, -20);
  for (int f = 1; f <= 32; ++f) MoveSphere(s, removeme);
  MoveSphere(s, removeme);
  EXPECT_EQ(s->y, -61);
  MoveSphere(s, removeme);
  EXPECT_EQ(s->y, 948);
}

TEST_F(SphereMotion, WrapShiftsByTheScreenPlus64) {
  struct Case {
    int x, y, wx, wy;
  } cases[] = {{-65, 100, 1279, 100}, {-64, 100, -64, 100}, {1280, 100, 1280, 100}, {1281, 100, -63, 100},
               {100, -65, 100, 959},  {100, 960, 100, 960},  {100, 961, 100, -63},   {-65, 961, 1279, -63}};
  for (const Case& c : cases) {
    auto s = Loose(kLyingBall, c.x, c.y, 0, 0);
    MoveSphere(s, removeme);
    EXPECT_EQ(s->x, c.wx) << c.x << "," << c.y;
    EXPECT_EQ(s->y, c.wy) << c.x << "," << c.y;
  }
}

TEST_F(SphereMotion, ThrownBallLastsByGameSpeed) {
  struct Case {
    float speed, life;
    int frames;
  } cases[] = {{0.7f, 240, 264}, {0.7f, 120, 132}, {0.1f, 240, 1847}, {0.1f, 120, 924},
               {1.5f, 240, 124}, {1.5f, 120, 62}};
  for (const Case& c : cases) {
    fw::gamespeed = c.speed;
    auto s = Loose(kThrownBall, 640, 500, 0, 0);
    s->life = c.life;
    int frames = 0;
    int flag = 0;
    while (flag == 0 && frames < 5000) {
      ++frames;
      AgeBall(s, flag);
    }
    EXPECT_EQ(frames, c.frames) << c.speed << " " << c.life;
  }
  fw::gamespeed = 0.7f;
  auto s = Loose(kThrownBall, 640, 500, 0, 0);
  s->life = 240;
  int flag = 0;
  AgeBall(s, flag);
  EXPECT_NEAR(s->life, 239.09f, 1e-4);
}

TEST_F(SphereMotion, OnlyThrownBallsWithLifeLeftAge) {
  fw::gamespeed = 1.0f;
  struct Case {
    int t;
    float life, after;
    int flag;
  } cases[] = {{kThrownBall, 1.3f, 0, 1},  {kThrownBall, 1.31f, 0.01f, 0}, {kThrownBall, 0, 0, 0},
               {kThrownBall, -2, -2, 0},   {kLyingBall, 50, 50, 0},        {kCarriedBall, 50, 50, 0},
               {15, 50, 50, 0}};
  for (const Case& c : cases) {
    auto s = Loose(c.t, 0, 0, 0, 0);
    s->life = c.life;
    int flag = 0;
    AgeBall(s, flag);
    EXPECT_NEAR(s->life, c.after, 1e-5) << c.t << " " << c.life;
    EXPECT_EQ(flag, c.flag) << c.t << " " << c.life;
  }
}
