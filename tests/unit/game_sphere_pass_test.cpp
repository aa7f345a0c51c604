// The ball pass as a whole: the ball count, one turn per sphere in list order,
// spheres appended during a turn (visited later in the same pass unless the
// appending sphere was last), removal at the end of a turn, and the order of
// the steps inside a turn as the players and the next pass see it.
#include <gtest/gtest.h>

#include "game/passes/passes.h"
#include "game_sphere_support.h"

using namespace game;

namespace {
class SpherePass : public gametest::SphereTest {};
}  // namespace

TEST_F(SpherePass, EmptyListCountsNothingAndDrawsNothing) {
  run.ballcount = 7;
  UpdateSpheres();
  EXPECT_EQ(run.ballcount, 0);
  EXPECT_TRUE(gfx->Of(platform::testing::DrawRecord::Image).empty());
}

TEST_F(SpherePass, CountsOnlyBallsInPlay) {
  struct Case {
    std::vector<int> kinds;
    int count;
  } cases[] = {{{1, 1, 2, 3, 11, 12, 14}, 4}, {{11, 21, 30}, 0}, {{0, 4, 1}, 1}, {{}, 0}};
  for (const Case& c : cases) {
    ClearAll();
    gfx->Clear();
    int x = 200;
    for (int t : c.kinds) {
      auto s = Ball(t, x, 400);
      if (t == kThrownBall) s->life = 240;
      x += 100;
    }
    UpdateSpheres();
    EXPECT_EQ(run.ballcount, c.count);
    EXPECT_EQ(int(DrawsOf(sphere).size()), c.count) << "each ball in play drawn once";
  }
}

TEST_F(SpherePass, EveryBallStartsFromTheSameBaseLook) {
  auto green = Ball(kLyingBall, 300, 300);
  green->heavy = 1;
  auto fading = Thrown(500, 300, 1, 30);
  Ball(kCarriedBall, 700, 300);
  UpdateSpheres();
  const auto d = DrawsOf(sphere);
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].g, 180);
  EXPECT_FLOAT_EQ(d[1].alpha, 0.5f);
  EXPECT_EQ(d[2].r + d[2].g + d[2].b, 3 * 255) << "white again after a green ball";
  EXPECT_FLOAT_EQ(d[2].alpha, 0.9f) << "and alpha 0.9 after a fading one";
  EXPECT_FLOAT_EQ(d[2].sx, 0.75f);
  EXPECT_FLOAT_EQ(d[2].sy, 0.75f);
  EXPECT_FLOAT_EQ(platform::GetAlpha(), 1.0f) << "the pass ends with the drawing state reset";
}

TEST_F(SpherePass, FlaggedSpheresLeaveAtTheEndOfTheirTurnOthersStay) {
  auto keep1 = Ball(kLyingBall, 200, 200);
  auto spent = Thrown(400, 200, 1, 0.5f);  // runs out this pass
  auto keep2 = Thrown(600, 200, 1, 100);
  UpdateSpheres();
  const auto left = spheres.ToVector();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0], keep1);
  EXPECT_EQ(left[1], keep2);
  EXPECT_EQ(run.ballcount, 3) << "counted before it was spent";
  EXPECT_EQ(sp, keep2) << "sp holds the last turn's sphere";
}

// A thrown ball kills a baddie: its drop is visited in the same pass when a
// sphere followed the ball, and first in the next pass when the ball was last.
TEST_F(SpherePass, KillDropIsVisitedInThisPassUnlessTheBallWasLast) {
  for (bool ballLast : {false, true}) {
    ClearAll();
    Player(1);
    Thrown(400, 400, 1);
    Baddie(kBat, 368, 368);
    if (!ballLast) Ball(kLyingBall, 900, 200);
    UpdateSpheres();
    const auto drop = spheres.Last();
    ASSERT_EQ(drop->t, 11);
    if (ballLast) {  // made at the half-way point (384, 384), not yet drawn or moved
      EXPECT_EQ(drop->y, 384);
      EXPECT_EQ(drop->ys, -20.0f);
      EXPECT_EQ(drop->pulse, 0);
    } else {
      EXPECT_EQ(drop->y, 366);
      EXPECT_NEAR(drop->ys, -19.37f, 1e-4);
      EXPECT_EQ(drop->pulse, 1);
    }
  }
}

TEST_F(SpherePass, PickedUpBallShowsItsOldHintThisPassAndIsCarriedNext) {
  layme = 0;
  auto p = Player(1, 368, 368);
  auto ball = Ball(kLyingBall, 400, 400);
  UpdateSpheres();
  EXPECT_EQ(ball->t, kCarriedBall);
  EXPECT_EQ(p->hold, 1);
  auto texts = gfx->Of(platform::testing::DrawRecord::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Collect a Ball");
  gfx->Clear();
  UpdateSpheres();
  texts = gfx->Of(platform::testing::DrawRecord::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Throw it at a Baddie");
}

TEST_F(SpherePass, DeadPlayersTakeNoTurn) {
  auto dead = Player(1, 368, 368);
  dead->dead = 1;
  auto alive = Player(2, 368, 368);
  auto ball = Ball(kLyingBall, 400, 400);
  UpdateSpheres();
  EXPECT_EQ(dead->hold, 0);
  EXPECT_EQ(alive->hold, 1);
  EXPECT_EQ(ball->hold, 2);
}

// A carried ball that kills is spent at the end of its turn; its carrier may
// take another ball later in the same pass.
TEST_F(SpherePass, CarrierFreedByAKillTakesAnotherBallInTheSamePass) {
  auto p = Player(1, 368, 368);
  p->hold = 1;
  auto carried = Ball(kCarriedBall, 400, 400);
  carried->hold = 1;
  Baddie(kTed, 368, 350);
  auto lying = Ball(kLyingBall, 400, 400);
  UpdateSpheres();
  EXPECT_EQ(lying->t, kCarriedBall);
  EXPECT_EQ(p->hold, 1);
  const auto left = spheres.ToVector();
  ASSERT_EQ(left.size(), 2u) << "the spent ball left, its token came";
  EXPECT_EQ(left[0], lying);
  EXPECT_EQ(left[1]->t, 12);
}
