// The power-up effects as a player takes each kind: the value each one stores
// (never adds), its sound, the twelve balls of Balls with their draws, and a
// token that matches no kind.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/tables.h"
#include "game/power_effects.h"
#include "game_sounds.h"
#include "game_support.h"

using namespace game;
using gametest::Replay;

namespace {
class PowerUps : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Reset();
    platform::SeedRnd(999);
  }
  void Reset() {
    spheres.Clear();
    baddies.Clear();
    run = PlayRun{};
    run.lives = 3;
    // Every effect's state mid-run, so a test sees a store and not a sum.
    fw::hitime = 300;
    fw::slotime = 200;
    GravityTick = 150;
    taker = std::make_shared<yer>();
    taker->cont = 3;
    taker->shieldtick = 120.0f;
    taker->hoptick = -30.0f;
    taker->wingtick = 10.0f;
  }
  void TearDown() override {
    spheres.Clear();
    baddies.Clear();
    fw::GameFlags = 0;
    fw::hitime = fw::slotime = 0;
    GravityTick = 0;
    GameTest::TearDown();
  }
  std::shared_ptr<here> Power(int kind) {
    auto s = std::make_shared<here>();
    s->x = 321;
    s->y = 123;
    s->t = kPowerBase + kind;
    return s;
  }
  std::shared_ptr<yer> taker;
  gametest::EffectLog sounds;
};
}  // namespace

TEST_F(PowerUps, EachKindStoresItsValueWithItsSound) {
  struct Row {
    int kind, sound;
    int hitime, slotime, gravity, lives;
    float shield, hops, wings;
  };
  const Row rows[] = {
      {kFastforward, 18, 600, 200, 150, 3, 120, -30, 10}, {kSlowdown, 17, 300, 600, 150, 3, 120, -30, 10},
      {kShield, 10, 300, 200, 150, 3, 300, -30, 10},      {kExtraHops, 10, 300, 200, 150, 3, 120, 300, 10},
      {kLowGravity, 10, 300, 200, -600, 3, 120, -30, 10}, {kHighGravity, 10, 300, 200, 600, 3, 120, -30, 10},
      {kExtraLife, 10, 300, 200, 150, 4, 120, -30, 10},   {kWings, 10, 300, 200, 150, 3, 120, -30, 600},
  };
  for (const Row& row : rows) {
    Reset();
    PowerEffects(Power(row.kind), taker);
    EXPECT_EQ(sounds.Played(), (gametest::Sounds{row.sound})) << row.kind;
    EXPECT_EQ(fw::hitime, row.hitime) << row.kind;
    EXPECT_EQ(fw::slotime, row.slotime) << row.kind;
    EXPECT_EQ(GravityTick, row.gravity) << row.kind;
    EXPECT_EQ(run.lives, row.lives) << row.kind;
    EXPECT_EQ(taker->shieldtick, row.shield) << row.kind;
    EXPECT_EQ(taker->hoptick, row.hops) << row.kind;
    EXPECT_EQ(taker->wingtick, row.wings) << row.kind;
    EXPECT_TRUE(spheres.Empty());
    sounds.Clear();
  }
}

TEST_F(PowerUps, TokenMatchesNoKind) {
  auto token = Power(0);
  token->t = kTokenBase + kSquid;
  const int seed = platform::RndSeed();
  PowerEffects(token, taker);
  EXPECT_TRUE(sounds.Played().empty());
  EXPECT_EQ(fw::hitime, 300);
  EXPECT_EQ(GravityTick, 150);
  EXPECT_EQ(taker->shieldtick, 120.0f);
  EXPECT_EQ(platform::RndSeed(), seed);
}

TEST_F(PowerUps, BallsFlingsTwelveThrownBallsDrawnAcrossThenDown) {
  for (int flags : {0, 11}) {
    spheres.Clear();
    fw::GameFlags = flags;
    auto power = Power(kBalls);
    spheres.AddLast(power);
    Replay r(platform::RndSeed());
    PowerEffects(power, taker);
    auto v = spheres.ToVector();
    ASSERT_EQ(v.size(), 13u);
    EXPECT_EQ(v[0], power);
    for (int k = 1; k <= 12; ++k) {
      const here& ball = *v[k];
      const int across = r.Rand(-3, 3);
      const int down = r.Rand(-20, 6);
      EXPECT_EQ(ball.xs, across == 0 ? 3.0f : float(across * 3));
      EXPECT_EQ(ball.ys, float(down));
      EXPECT_EQ(ball.x, 321);
      EXPECT_EQ(ball.y, 123);
      EXPECT_EQ(ball.t, kThrownBall);
      EXPECT_EQ(ball.thrown, 3);
      EXPECT_EQ(ball.hold, 0);
      EXPECT_EQ(ball.combo, 0);
      EXPECT_EQ(ball.heavy, 0);
      EXPECT_EQ(ball.heavy2, 0);
      EXPECT_EQ(ball.life, flags == 11 ? 120.0f : 240.0f);
    }
    EXPECT_EQ(platform::RndSeed(), r.state());  // exactly 24 draws
    EXPECT_EQ(sounds.Played(), (gametest::Sounds{30}));
    EXPECT_EQ(taker->BallThrow, 0);
    sounds.Clear();
  }
}

TEST_F(PowerUps, ShrinkageSetsEveryBaddieToHalfSize) {
  for (float size : {1.0f, 2.0f, 4.0f, 1.5f, 0.5f}) {
    auto b = std::make_shared<die>();
    b->size = size;
    b->t = kSquished;
    baddies.AddLast(b);
  }
  PowerEffects(Power(kShrinkage), taker);
  for (const auto& b : baddies) EXPECT_EQ(b->size, 0.5f);
  EXPECT_EQ(sounds.Played(), (gametest::Sounds{10}));
  baddies.Clear();
  sounds.Clear();
  PowerEffects(Power(kShrinkage), taker);  // nobody to shrink: the sound alone
  EXPECT_EQ(sounds.Played(), (gametest::Sounds{10}));
}

TEST_F(PowerUps, ExtraLifeRefillsAnEmptyPoolWithoutLimit) {
  run.lives = 0;
  PowerEffects(Power(kExtraLife), taker);
  EXPECT_EQ(run.lives, 1);
  run.lives = 12;
  PowerEffects(Power(kExtraLife), taker);
  EXPECT_EQ(run.lives, 13);
}
