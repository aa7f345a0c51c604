// The head of every pass: the spawn tick's first spawns by difficulty and
// players, the ball chance and the new ball's draws, the speed timers' easing
// in single precision with their end sounds, and the gravity timer with the
// backdrop angle.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "game/makers.h"
#include "game/passes/passes.h"
#include "game/play_game.h"
#include "game_sounds.h"
#include "game_support.h"

using namespace game;
using gametest::Replay;

namespace {
class FrameSteps : public gametest::GameTest {
 protected:
  // Runs the speed timers for `passes` passes: gamespeed after each, and in
  // `ends` the effects heard with the number of their pass (from 1).
  std::vector<float> Passes(int passes) {
    std::vector<float> v;
    ends.clear();
    for (int i = 1; i <= passes; ++i) {
      sounds.Clear();
      SpeedTimers();
      v.push_back(fw::gamespeed);
      for (const gametest::Heard& h : sounds.Played()) ends.push_back({i, h});
    }
    return v;
  }
  gametest::EffectLog sounds;
  std::vector<std::pair<int, gametest::Heard>> ends;
};
using Ends = std::vector<std::pair<int, gametest::Heard>>;
}  // namespace

TEST_F(FrameSteps, FirstTimedSpawnByDifficultyAndPlayers) {
  const int want[4][4][2] = {{{600, 598}, {598, 596}, {596, 594}, {594, 592}},
                             {{400, 395}, {395, 390}, {390, 385}, {385, 380}},
                             {{200, 190}, {190, 180}, {180, 170}, {170, 160}},
                             {{100, 90}, {90, 80}, {80, 70}, {70, 60}}};
  for (int mode = 0; mode < 4; ++mode) {
    for (int level = 0; level < 4; ++level) {
      fw::GameMode = mode;
      fw::GameLevel = level;
      SetUpGame();
      for (int pass = 1; pass < 300; ++pass) SpawnTick();
      EXPECT_EQ(baddies.Count(), 0);
      EXPECT_EQ(badtick, 1);
      SpawnTick();  // the 300th pass
      EXPECT_EQ(baddies.Count(), level + 1);
      EXPECT_EQ(badtick, want[mode][level][0]);
      EXPECT_EQ(badtickto, want[mode][level][1]);
    }
  }
}

TEST_F(FrameSteps, BallChanceReseedsAndDrawsOnlyBelowTheLimit) {
  SetUpGame();  // one player: limit 4
  run.frametick = 6;
  // The draw is 6 at 5000 ms (no ball) and 1 at 5750 ms (a ball).
  const struct { int now, count; bool want; } cases[] = {
      {5000, 0, false}, {5000, 3, false}, {5000, 4, false},
      {5750, 0, true},  {5750, 3, true},  {5750, 4, false}, {5750, 9, false},
  };
  for (const auto& c : cases) {
    clock.now = c.now;
    run.ballcount = c.count;
    Replay r = Replay::FromSeed((c.now + 6) << 3);
    if (c.count < 4) {  // no draw at the limit
      EXPECT_EQ(r.Rand(0, 10), c.now == 5750 ? 1 : 6);
    }
    EXPECT_EQ(BallChance(), c.want) << c.now << " " << c.count;
    EXPECT_EQ(platform::RndSeed(), r.state()) << c.now << " " << c.count;
  }
  // The sum wraps in 32 bits and loses its top bits in the shift.
  clock.now = 0x7FFFFFFF;
  run.frametick = 2;
  run.ballcount = 99;
  BallChance();
  Replay r = Replay::FromSeed(static_cast<int>((0x7FFFFFFFu + 2u) << 3));
  EXPECT_EQ(platform::RndSeed(), r.state());
}

TEST_F(FrameSteps, NewBallDrawsByGateAndVariant) {
  for (int flags : {0, 8}) {
    for (int early : {4, 0}) {
      SetUpGame();
      fw::GameFlags = flags;
      TooEarly = early;
      platform::ClearList(blurs);
      platform::SeedRnd(4242);
      Replay r = Replay::FromSeed(4242);
      int heavy = 0;
      if (early == 0 && r.Rand(0, 8) == 1) heavy = r.Rand(1, 1);
      const int x = r.Rand(60, 1280 - 60);
      int y = r.Rand(60, 960 - 60);
      if (flags == 8) y = r.Rand(60, 960 / 2);
      NewBall();
      EXPECT_EQ(platform::RndSeed(), r.state());
      ASSERT_EQ(spheres.Last(), sp);
      EXPECT_EQ(sp->t, kLyingBall);
      EXPECT_EQ(sp->x, x);
      EXPECT_EQ(sp->y, y);
      EXPECT_EQ(sp->heavy, heavy);
      EXPECT_EQ(sp->hold, 0);
      EXPECT_EQ(sp->life, 0.0f);
      ASSERT_EQ(blurs.Count(), 1);
      EXPECT_EQ(bl->x, static_cast<float>(x));
      EXPECT_EQ(bl->y, static_cast<float>(y + 8));
      EXPECT_EQ(bl->img, sphereb);
    }
  }
  // Once the calm start is over about one ball in nine is green.
  TooEarly = 0;
  int green = 0;
  for (int seed = 1; seed <= 900; ++seed) {
    platform::SeedRnd(seed * 7919);
    NewBall();
    green += sp->heavy;
  }
  EXPECT_GT(green, 60);
  EXPECT_LT(green, 140);
}

TEST_F(FrameSteps, SlowdownEasesDownTwelvePassesAndBack) {
  fw::gamespeed = 0.7f;
  fw::hitime = 0;
  fw::slotime = 600;
  const std::vector<float> v = Passes(611);
  float want = 0.7f;
  for (int i = 0; i < 11; ++i) {
    want -= 0.05f;
    EXPECT_EQ(v[i], want) << i;  // each stored single-precision difference
  }
  EXPECT_EQ(v[11], 0.1f) << "the twelfth step lands below 0.1 and is held";
  EXPECT_EQ(v[598], 0.1f);
  EXPECT_EQ(fw::slotime, 0);
  EXPECT_EQ(v[599], 0.15f);  // the 600th pass: the count ends, first step back
  EXPECT_EQ(v[610], 0.7f);
  EXPECT_LT(v[609], 0.7f);
  EXPECT_EQ(ends, (Ends{{600, {18, 0.4f}}})) << "the end sound, played at 0.1 + 0.3";
}

TEST_F(FrameSteps, FastforwardEasesUpSeventeenPassesAndBack) {
  fw::gamespeed = 0.7f;
  fw::slotime = 0;
  fw::hitime = 600;
  const std::vector<float> v = Passes(616);
  EXPECT_EQ(v[0], 0.75f);
  EXPECT_EQ(v[15], 1.4999995f) << "the sixteenth step up";
  EXPECT_EQ(v[16], 1.5f);
  EXPECT_EQ(v[598], 1.5f);
  EXPECT_EQ(v[599], 1.45f);
  EXPECT_EQ(v[614], 0.7000004f) << "the sixteenth step down";
  EXPECT_EQ(v[615], 0.7f);
  EXPECT_EQ(ends, (Ends{{600, {17, 1.8f}}})) << "the end sound, played at 1.5 + 0.3";
}

TEST_F(FrameSteps, BothTimersTogether) {
  // A Fastforward taken while a Slowdown holds 0.1: 0.15 while both run.
  fw::gamespeed = 0.1f;
  fw::slotime = 5;
  fw::hitime = 600;
  std::vector<float> v = Passes(4);
  for (float s : v) EXPECT_EQ(s, 0.15f);
  v = Passes(6);  // the Slowdown ends on the first of these passes
  const float want[] = {0.25f, 0.35f, 0.45f, 0.55f, 0.65f, 0.75f};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(v[i], want[i], 1e-6) << i;
  EXPECT_EQ(fw::gamespeed, v[5]);
  EXPECT_EQ(ends, (Ends{{1, {18, 0.45f}}}));
  // Both ending in one pass at the normal speed: the Slowdown's sound first.
  fw::gamespeed = 0.7f;
  fw::slotime = fw::hitime = 1;
  Passes(1);
  EXPECT_EQ(ends, (Ends{{1, {18}}, {1, {17}}}));
}

TEST_F(FrameSteps, GravityTimerAndBackdropAngle) {
  SetUpGame();
  run.bgangle = 0;
  GravityTick = 1;
  FrameHead();
  EXPECT_EQ(ExtraGravity, 1.5f);
  EXPECT_EQ(GravityTick, 0);
  EXPECT_EQ(run.bgangle, 0.02f + 0.05f);
  FrameHead();
  EXPECT_EQ(ExtraGravity, 0.0f);
  GravityTick = -1;
  FrameHead();
  EXPECT_EQ(ExtraGravity, -0.6f);
  EXPECT_EQ(GravityTick, 0);
  // One single-precision addition per step, never wrapped.
  run.bgangle = 0;
  float want = 0;
  for (int i = 0; i < 3000; ++i) {
    FrameHead();
    want += 0.02f;
  }
  EXPECT_EQ(run.bgangle, want);
}
