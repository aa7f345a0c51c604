// The player pass's opening: the step factor from gamespeed, the walk over
// every player with the death latch, the per-pass values, the motion step,
// the screen wrap, and the spike row of "Dedod-i-rezi" with its one lift.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "framework/draw.h"
#include "game/passes/passes.h"
#include "game/passes/player_turn.h"
#include "game_player_support.h"

using namespace game;
using gametest::Replay;

namespace {
class PlayerMotion : public gametest::PlayerTest {
 protected:
  static float Step(float speed) {
    fw::gamespeed = speed;
    PlayerStep();
    return run.playerstep;
  }
};
}  // namespace

TEST_F(PlayerMotion, StepFactorHasThreeLevels) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float speed, step;
  } rows[] = {
      {0.7f, 0.75f},
      {0.5f, 0.75f},
      {1.0f, 0.75f},
      {0.1f, 0.5f},
      {1.5f, 1.0f},
      {0.45f, 0.5f},
      {1.05f, 1.0f},
      {nan, 0.5f},
      {std::nextafter(0.5f, 0.0f), 0.5f},
      {std::nextafter(1.0f, 2.0f), 1.0f},
  };
  for (const auto& row : rows) EXPECT_EQ(Step(row.speed), row.step) << row.speed;
}

// gamespeed eased in float steps of 0.05 from its start and its bounds.
TEST_F(PlayerMotion, StepFactorAlongTheEasing) {
  const struct {
    float from, by;
    int frames;
    std::vector<float> steps;
  } rows[] = {
      {0.7f, -0.05f, 4, {0.75f, 0.75f, 0.75f, 0.5f}},  // 0.5 - 2^-24 on the fourth
      {0.1f, 0.05f, 8, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.75f}},
      {0.7f, 0.05f, 7, {0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 1.0f}},  // exactly 1.0 on the sixth
      {1.5f, -0.05f, 11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.75f}},
  };
  for (const auto& row : rows) {
    float g = row.from;
    for (int k = 0; k < row.frames; ++k) {
      g = float(double(g) + double(row.by));
      EXPECT_EQ(Step(g), row.steps[k]) << row.from << " frame " << k + 1 << " speed " << g;
    }
  }
}

TEST_F(PlayerMotion, WalkVisitsEveryPlayerAndSkipsTheDead) {
  run.playerstep = 0.75f;
  run.bonuschunk = 60;
  auto p1 = AddPlayer(1, 100, 100);
  auto p2 = AddPlayer(2, 300, 100);
  auto p3 = AddPlayer(3, 500, 100);
  p2->dead = 2;
  for (auto& p : {p1, p2, p3}) p->sy = 4, p->sx = 2;
  PlayerPass();
  EXPECT_EQ(p2->dead, 1);
  EXPECT_EQ(p2->y, 100.0f);
  EXPECT_EQ(p2->score, 0);
  EXPECT_EQ(p2->spd, 0);
  EXPECT_EQ(p1->y, 103.0f);
  EXPECT_EQ(p3->y, 103.0f);
  EXPECT_EQ(p1->score, 60);
  EXPECT_EQ(p3->score, 60);
  EXPECT_EQ(pla, p3);
  // Players 1 and 3 only, in list order: body, its glow, shield ring, hop ring.
  auto img = Images();
  ASSERT_EQ(img.size(), 8u);
  EXPECT_EQ(img[0].frame, 2);   // player 1 in the air: show 4
  EXPECT_EQ(img[4].frame, 22);  // player 3
  p1->dead = p3->dead = 2;
  draws->Clear();
  PlayerPass();
  EXPECT_EQ(p1->dead, 1);
  EXPECT_EQ(p2->dead, 1);
  EXPECT_EQ(p3->dead, 1);
  EXPECT_TRUE(Images().empty());
  EXPECT_EQ(pla, p3);  // every record still visited
}

TEST_F(PlayerMotion, FrameStartSetsCapResetsDrawingAndTheAirFrame) {
  const struct {
    float sy;
    int show, want;
  } rows[] = {{0.5f, 9, 4}, {-20, 0, 4}, {0, 9, 9}, {0, 0, 0}};
  for (const auto& row : rows) {
    yer p;
    p.sy = row.sy;
    p.show = row.show;
    fw::SetCol(10, 20, 30, 0.3f);
    fw::SetSize(2, 3);
    fw::SetRot(45);
    fw::Blend(3);
    PlayerFrameStart(p);
    EXPECT_EQ(p.spd, 12);
    EXPECT_EQ(p.show, row.want) << row.sy;
    int r, g, b;
    platform::GetColor(r, g, b);
    EXPECT_EQ(r + g + b, 3 * 255);
    EXPECT_EQ(platform::GetAlpha(), 1.0f);
    EXPECT_EQ(platform::GetRotation(), 0.0f);
  }
}

TEST_F(PlayerMotion, MotionStepInUnitsOfTheStepFactor) {
  const struct {
    float step, sx, shifted, sy, gravity, x, y, nsy;
  } rows[] = {
      {0.75f, 0, 0, 0, 0, 100, 200, 0.9f},    // standing: y kept, one pass of gravity
      {0.75f, 0, 2, 0, 0, 98.5f, 200, 0.9f},  // carried left by the row
      {0.75f, 2, 2, 0, 0, 100, 200, 0.9f},
      {0.75f, 0, 0, 4, 1.5f, 100, 203, 4 + 2.025f},  // y by the speed before gravity
      {0.75f, 0, 0, 4, -0.6f, 100, 203, 4 + 0.45f},
      {0.5f, -4, 0, -20, 0, 98, 190, -20 + 0.6f},
      {1.0f, 3, 1, 16, 0, 102, 216, 17.2f},
  };
  for (const auto& row : rows) {
    yer p;
    p.x = 100;
    p.y = 200;
    p.sx = row.sx;
    p.sy = row.sy;
    p.shifted = row.shifted;
    run.playerstep = row.step;
    ExtraGravity = row.gravity;
    MovePlayer(p);
    EXPECT_EQ(p.x, row.x);
    EXPECT_EQ(p.y, row.y);
    EXPECT_NEAR(p.sy, row.nsy, 1e-5);
    EXPECT_EQ(p.sx, row.sx);
    EXPECT_EQ(p.shifted, row.shifted);
  }
}

TEST_F(PlayerMotion, ScreenWrapOnePeriodAtMostPerAxis) {
  const float below64 = std::nextafter(-64.0f, -65.0f);
  const struct {
    int w, h, flags;
    float x, y, wx, wy;
  } rows[] = {
      {1280, 960, 0, -64, -64, -64, -64},   {1280, 960, 0, -64.5f, 960, 1279.5f, 960},
      {1280, 960, 0, -70, -70, 1274, 954},  {1280, 960, 0, below64, 0, 1280, 0},
      {1280, 960, 0, 1280, 961, 1280, -63}, {1280, 960, 0, 1280.5f, 0, -63.5f, 0},
      {1280, 960, 0, -65, 970, 1279, -54},  {1280, 960, 0, -2000, 3000, -656, 1976},
      {1600, 900, 0, 1601, -65, -63, 899},  {1280, 960, 8, 1290, -100, -54, -100},
      {1280, 960, 8, 0, 961, 0, 961},
  };
  for (const auto& row : rows) {
    Screen(row.w, row.h);
    fw::GameFlags = row.flags;
    yer p;
    p.x = row.x;
    p.y = row.y;
    p.sx = 5;
    p.sy = 7;
    WrapPlayer(p);
    EXPECT_EQ(p.x, row.wx) << row.x;
    EXPECT_EQ(p.y, row.wy) << row.y;
    EXPECT_EQ(p.sx, 5.0f);
    EXPECT_EQ(p.sy, 7.0f);
  }
}

TEST_F(PlayerMotion, SpikeRowOnlyInDedodIreziAndBelowTheLine) {
  run.lives = 3;
  const struct {
    int flags;
    float y;
    bool acts;
  } rows[] = {{8, 912, false}, {8, std::nextafter(912.0f, 913.0f), true}, {0, 950, false}, {11, 950, false}};
  for (const auto& row : rows) {
    fw::GameFlags = row.flags;
    auto p = AddPlayer(1, 100, row.y);
    p->shieldtick = 0;
    SpikeRow(p);
    EXPECT_EQ(p->y, row.acts ? row.y - 960 : row.y) << row.y;
  }
  EXPECT_EQ(run.lives, 2);
}

TEST_F(PlayerMotion, SpikeRowTakesTheLastSpareLifeThenKills) {
  fw::GameFlags = 8;
  run.lives = 1;
  run.lastlifetick = 7;
  auto p = AddPlayer(1, 100, 920);
  p->shieldtick = 0;
  Replay r(platform::RndSeed());
  SpikeRow(p);
  EXPECT_EQ(sounds->Played(), (gametest::Sounds{13, 22}));
  EXPECT_EQ(run.lives, 0);
  EXPECT_EQ(p->shieldtick, 300.0f);
  EXPECT_EQ(run.lastlifetick, 1280 / 16 + 80);
  EXPECT_EQ(p->dead, 0);
  EXPECT_EQ(p->y, -40.0f);  // lifted once, not twice
  ASSERT_EQ(particles.Count(), 256);
  EXPECT_EQ(particles.First()->x, 68.0f);  // the burst from where the player sank
  EXPECT_EQ(particles.First()->y, 888.0f);
  EXPECT_EQ(particles.Last()->x, 158.0f);
  EXPECT_EQ(particles.Last()->y, 978.0f);
  r.Skip(512);
  EXPECT_EQ(platform::RndSeed(), r.state());

  // Shielded: only the lift.
  sounds->Clear();
  p->y = 950;
  SpikeRow(p);
  EXPECT_TRUE(sounds->Played().empty());
  EXPECT_EQ(particles.Count(), 256);
  EXPECT_EQ(p->y, -10.0f);

  // Unprotected with no life left: the death, its two bursts, one lift.
  p->y = 950;
  p->shieldtick = 0;
  SpikeRow(p);
  EXPECT_EQ(sounds->Played(), (gametest::Sounds{16}));
  EXPECT_EQ(p->dead, 2);
  EXPECT_EQ(run.lives, 0);
  EXPECT_EQ(particles.Count(), 256 + 512);
  EXPECT_EQ(p->y, -10.0f);
  EXPECT_EQ(p->shieldtick, 0.0f);
}

// Two unprotected players at the spikes in one pass with one spare life: the
// first takes it and stays; the second dies, is still drawn and paid in that
// pass, and is skipped from the next.
TEST_F(PlayerMotion, SpikeDeathInOwnTurnFinishesTheTurn) {
  fw::GameFlags = 8;
  run.lives = 1;
  run.playerstep = 0.75f;
  run.bonuschunk = 1;
  auto p1 = AddPlayer(1, 100, 940);
  auto p2 = AddPlayer(2, 400, 940);
  p1->shieldtick = p2->shieldtick = 0;
  p1->hoptick = p2->hoptick = 0;
  PlayerPass();
  EXPECT_EQ(sounds->Played(), (gametest::Sounds{13, 22, 16}));
  EXPECT_EQ(p1->dead, 0);
  EXPECT_EQ(p2->dead, 2);
  EXPECT_EQ(particles.Count(), 256 + 512);
  EXPECT_EQ(p2->score, 1);
  EXPECT_FLOAT_EQ(p2->y, 940 - 960.0f);
  auto img = Images();
  ASSERT_GE(img.size(), 4u);
  EXPECT_EQ(img.back().frame, 10);  // player 2's body glow, drawn at its lifted place
  EXPECT_FLOAT_EQ(img.back().cy, -20 + 32.0f);
  draws->Clear();
  const float y2 = p2->y;
  PlayerPass();
  EXPECT_EQ(p2->dead, 1);
  EXPECT_EQ(p2->y, y2);
  EXPECT_EQ(p2->score, 1);
  for (const auto& d : Images()) EXPECT_LT(d.frame, 10) << "player 2 is no longer drawn";
}
