// The strike, the pick-up and the throws inside whole ball passes: a sphere
// stays the same for every player of its turn, so one dangerous ball strikes
// each player it reaches and one power-up pays each player who reaches it; a
// ball thrown in one player's turn meets the players after them.
#include <gtest/gtest.h>

#include "game/passes/passes.h"
#include "game_sounds.h"
#include "game_sphere_support.h"
#include "platform/testing/scripted_input.h"

using namespace game;

namespace {
class TurnPass : public gametest::SphereTest {
 protected:
  void SetUp() override {
    SphereTest::SetUp();
    platform::testing::UseScriptedInput();
    fw::KeyV[10] = 90;  // player 1's first button, never pressed here
  }
  void TearDown() override {
    fw::GameFlags = 0;
    platform::testing::UseSdlInput();
    SphereTest::TearDown();
  }
  // Places player n with its centre on (x, y).
  static std::shared_ptr<yer> CentredOn(int n, int x, int y) { return Player(n, float(x - 32), float(y - 32)); }
  gametest::EffectLog sounds;
};
}  // namespace

TEST_F(TurnPass, OneDangerousBallStrikesEveryLivingPlayerItReachesAndLeavesOnce) {
  fw::GameFlags = 11;
  run.lives = 1;
  Thrown(400, 300, 1, 50);
  auto first = CentredOn(1, 400, 300);
  auto gone = CentredOn(2, 400, 300);
  gone->dead = 1;  // out of play: the ball passes through
  auto second = CentredOn(3, 410, 290);
  UpdateSpheres();
  EXPECT_EQ(first->dead, 0);
  EXPECT_EQ(first->shieldtick, 300.0f);
  EXPECT_EQ(second->dead, 2);
  EXPECT_EQ(run.lives, 0);
  EXPECT_TRUE(spheres.Empty());
  // Ball, first's lost life; ball again, second's two death rings.
  EXPECT_EQ(particles.Count(), 256 * 5);
  EXPECT_EQ(sounds.Played(), (gametest::Sounds{13, 22, 16}));
}

TEST_F(TurnPass, BallThrownInOnePlayersTurnStrikesTheNextPlayer) {
  fw::GameFlags = 11;
  run.lives = 3;
  auto thrower = Player(1, 100, 200);
  thrower->hold = 1;
  auto red = Ball(kCarriedBall, 108, 208);
  red->hold = 1;
  red->heavy = 2;
  red->heavy2 = 21;  // button up: thrown on release, with life 99
  auto next = CentredOn(2, 108, 208);
  UpdateSpheres();
  EXPECT_EQ(thrower->BallThrow, 1);
  EXPECT_EQ(thrower->shieldtick, 0.0f) << "the thrower's own strike test came before the throw";
  EXPECT_EQ(next->shieldtick, 300.0f);
  EXPECT_EQ(run.lives, 2);
  EXPECT_TRUE(spheres.Empty());
}

TEST_F(TurnPass, TwoPlayersTakeOneRestingPowerUpWhichLeavesOnce) {
  Ball(kPowerBase + kWings, 500, 500);
  auto a = CentredOn(1, 520, 500), b = CentredOn(2, 480, 530);
  UpdateSpheres();
  EXPECT_EQ(a->wingtick, 600.0f);
  EXPECT_EQ(b->wingtick, 600.0f);
  EXPECT_EQ(a->Picks + b->Picks, 2);
  EXPECT_EQ(a->score + b->score, 200);
  EXPECT_TRUE(spheres.Empty());
  EXPECT_EQ(particles.Count(), 512);
  EXPECT_EQ(sounds.Played(), (gametest::Sounds{4, 10, 4, 10}));
}

TEST_F(TurnPass, BallsOfThePowerUpMoveInThePassUnlessItWasLast) {
  for (bool last : {false, true}) {
    ClearAll();
    Ball(kPowerBase + kBalls, 640, 480);
    if (!last) Ball(kLyingBall, 100, 900);
    CentredOn(1, 640, 480);
    UpdateSpheres();
    ASSERT_EQ(spheres.Count(), last ? 12 : 13);
    int moved = 0;
    for (const auto& s : spheres)
      if (s->t == kThrownBall && (s->x != 640 || s->life < 240.0f)) ++moved;
    EXPECT_EQ(moved, last ? 0 : 12);
    EXPECT_EQ(run.ballcount, last ? 0 : 13);
  }
}
