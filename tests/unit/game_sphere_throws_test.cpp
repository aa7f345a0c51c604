// Carrying and throwing: where a carried ball rides, the quick throw of plain
// and green balls, charging a red ball frame by frame and its charged throw,
// with the first button held or let go through scripted input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "framework/tables.h"
#include "game/passes/sphere_turn.h"
#include "game_sounds.h"
#include "game_support.h"
#include "platform/testing/scripted_input.h"

using namespace game;

namespace {
constexpr int kKeyZ = 90;  // player 1's first button here

class Throws : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    in = &platform::testing::UseScriptedInput();
    fw::KeyV[10] = kKeyZ;
    fw::KeyV[30] = 88;  // player 2: X
    Fresh();
  }
  // A carrier at (100, 200) holding a plain ball, button up, nothing heard.
  void Fresh() {
    Button(false);
    sounds.Clear();
    fw::GameFlags = 0;
    carrier = std::make_shared<yer>();
    carrier->cont = 1;
    carrier->hold = 1;
    carrier->x = 100;
    carrier->y = 200;
    ball = std::make_shared<here>();
    ball->t = kCarriedBall;
    ball->hold = 1;
    ball->combo = 5;
    ball->thrown = 2;
  }
  void TearDown() override {
    platform::testing::UseSdlInput();
    fw::GameFlags = 0;
    GameTest::TearDown();
  }
  void Button(bool held) { held ? in->Press(kKeyZ) : in->Release(kKeyZ); }
  // The steps of a turn this file covers, in the ball pass's order.
  void Turn() {
    CarryBall(ball, carrier);
    QuickThrow(ball, carrier);
    ChargeBall(ball, carrier);
    ChargedThrow(ball, carrier);
  }
  void ExpectHandedOff() {
    EXPECT_EQ(ball->t, kThrownBall);
    EXPECT_EQ(ball->hold, 0);
    EXPECT_EQ(carrier->hold, 0);
    EXPECT_EQ(ball->thrown, 1);
    EXPECT_EQ(ball->combo, 0);
    EXPECT_EQ(carrier->BallThrow, 1);
    EXPECT_EQ(sounds.Played(), (gametest::Sounds{6}));
  }
  platform::testing::ScriptedInput* in = nullptr;
  std::shared_ptr<yer> carrier;
  std::shared_ptr<here> ball;
  gametest::EffectLog sounds;
};
}  // namespace

TEST_F(Throws, CarriedBallRidesUpAndBehindTruncatedTowardZero) {
  const struct { float x; int d; int wantX; } rows[] = {
      {100, 1, 108}, {100, 0, 108}, {100, -1, 156}, {100.9f, 1, 108}, {100.9f, -1, 156}, {-10.5f, 1, -2},
  };
  for (const auto& row : rows) {
    carrier->x = row.x;
    carrier->d = row.d;
    CarryBall(ball, carrier);
    EXPECT_EQ(ball->x, row.wantX) << row.x << " " << row.d;
    EXPECT_EQ(ball->y, 208);
  }
}

TEST_F(Throws, OnlyTheCarriersOwnCarriedBallIsPlaced) {
  const struct { int t, hold; } rows[] = {{kCarriedBall, 2}, {kLyingBall, 1}, {kThrownBall, 1}, {kPowerBase + 1, 1}};
  for (const auto& row : rows) {
    ball->t = row.t;
    ball->hold = row.hold;
    ball->x = ball->y = 7;
    CarryBall(ball, carrier);
    EXPECT_EQ(ball->x, 7);
    EXPECT_EQ(ball->y, 7);
  }
}

TEST_F(Throws, QuickThrowByTheCarriersRiseAndFacing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct { float sy; int d; int flags; float ys, xs, life; } rows[] = {
      {0, 1, 0, -4, 10, 240},      {5, 0, 0, -4, 10, 240},   {-2, -1, 0, -4, -10, 240},
      {-2.5f, 1, 11, -20, 10, 120}, {nan, -1, 0, -20, -10, 240}, {-30, 0, 11, -20, 10, 120},
  };
  for (const auto& row : rows) {
    Fresh();
    fw::GameFlags = row.flags;
    carrier->sy = row.sy;
    carrier->d = row.d;
    Button(true);
    Turn();
    ExpectHandedOff();
    EXPECT_EQ(ball->ys, row.ys) << row.sy;
    EXPECT_EQ(ball->xs, row.xs) << row.d;
    EXPECT_EQ(ball->life, row.life) << row.flags;
    EXPECT_EQ(ball->x, row.d == -1 ? 156 : 108);  // thrown from where it rode
  }
}

TEST_F(Throws, NothingIsThrownWithoutTheButtonOrByAnotherPlayer) {
  Button(false);
  Turn();
  EXPECT_EQ(ball->t, kCarriedBall);
  Button(true);
  auto other = std::make_shared<yer>();
  other->cont = 2;
  other->hold = 1;
  in->Press(88);
  QuickThrow(ball, other);
  EXPECT_EQ(ball->t, kCarriedBall);
  carrier->hold = 0;  // a carried ball that struck a baddie: its carrier's hands are empty
  QuickThrow(ball, carrier);
  EXPECT_EQ(ball->t, kCarriedBall);
  EXPECT_TRUE(sounds.Played().empty());
}

TEST_F(Throws, RedBallChargesOneAFrameUpToNinetyAndIsNeverQuickThrown) {
  ball->heavy = 2;
  Button(true);
  for (int frame = 1; frame <= 50; ++frame) Turn();
  EXPECT_EQ(ball->heavy2, 50);
  EXPECT_EQ(ball->t, kCarriedBall);
  for (int frame = 51; frame <= 200; ++frame) Turn();
  EXPECT_EQ(ball->heavy2, 90);
  EXPECT_EQ(ball->t, kCarriedBall);
  EXPECT_TRUE(sounds.Played().empty());
  Button(false);
  Turn();
  ExpectHandedOff();
  EXPECT_EQ(ball->heavy2, 90);  // kept in flight, for its colour
  EXPECT_EQ(ball->ys, -26.0f);
  EXPECT_EQ(ball->xs, 32.0f);
  EXPECT_EQ(ball->life, 150.0f);
}

TEST_F(Throws, ChargedThrowByCharge) {
  const struct { int charge, d, flags; float ys, xs, life; } rows[] = {
      {1, 1, 0, -4, 10, 239},  {3, -1, 11, -4, -10, 117}, {4, 0, 0, -5, 11, 236},   {20, 1, 11, -9, 15, 100},
      {21, -1, 11, -9, -15, 99}, {45, 1, 0, -15, 21, 195}, {89, -1, 0, -26, -32, 151}, {90, 1, 11, -26, 32, 30},
  };
  for (const auto& row : rows) {
    Fresh();
    fw::GameFlags = row.flags;
    ball->heavy = 2;
    ball->heavy2 = row.charge;
    carrier->d = row.d;
    carrier->sy = -10;  // the charged throw ignores the carrier's rise
    Button(false);
    Turn();
    ExpectHandedOff();
    EXPECT_EQ(ball->ys, row.ys) << row.charge;
    EXPECT_EQ(ball->xs, row.xs) << row.charge;
    EXPECT_EQ(ball->life, row.life) << row.charge;
  }
}

TEST_F(Throws, UnchargedRedBallOrPlainBallStaysOnRelease) {
  ball->heavy = 2;
  Button(false);
  for (int frame = 0; frame < 30; ++frame) Turn();
  EXPECT_EQ(ball->t, kCarriedBall);
  EXPECT_EQ(ball->heavy2, 0);
  ball->heavy = 1;  // a green ball is quick-thrown on the press instead
  ball->heavy2 = 40;
  Turn();
  EXPECT_EQ(ball->t, kCarriedBall);
  Button(true);
  Turn();
  EXPECT_EQ(ball->t, kThrownBall);
  EXPECT_EQ(ball->heavy2, 40);
  EXPECT_EQ(ball->life, 240.0f);
}
