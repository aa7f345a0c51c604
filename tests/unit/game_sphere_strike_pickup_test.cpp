// A player's steps with one sphere, one at a time: the best combo, the pick-up
// of a lying ball, the Dodge Ball strike and the pick-up of tokens and
// power-ups: reach, kinds, sounds, points, after-image and bursts in order.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/tables.h"
#include "game/passes/sphere_steps.h"
#include "game/passes/sphere_turn.h"
#include "game_sounds.h"
#include "game_sphere_support.h"

using namespace game;

namespace {
class SphereTurn : public gametest::SphereTest {
 protected:
  void SetUp() override {
    SphereTest::SetUp();
    run.lives = 3;
    GravityTick = 0;
    spherebits = 77;
  }
  void TearDown() override {
    fw::GameFlags = 0;
    GravityTick = 0;
    spherebits = 0;
    SphereTest::TearDown();
  }
  static std::shared_ptr<here> Sphere(int x, int y, int t, float ys = 0, float life = 0) {
    auto s = Loose(t, x, y, 0, ys);
    s->life = life;
    return s;
  }
  // A living, unshielded player whose centre lies (dx, dy) from the sphere.
  static std::shared_ptr<yer> PlayerAt(const here& s, double dx, double dy, int cont = 1) {
    auto p = std::make_shared<yer>();
    p->x = float(s.x + dx - 32);
    p->y = float(s.y + dy - 32);
    p->cont = cont;
    const auto& c = kPlayerColours[cont];
    p->r = c.r;
    p->g = c.g;
    p->b = c.b;
    return p;
  }
  static std::vector<std::shared_ptr<icle>> Pieces() { return particles.ToVector(); }
  gametest::EffectLog sounds;
};
}  // namespace

TEST_F(SphereTurn, BestComboComesFromTheCarrierOrTheThrowerAndNeverFalls) {
  const struct {
    int hold, thrown, combo;  // the ball's
    int carrying, best;       // the player's (number 1) hold and Combo before
    int want;
  } rows[] = {
      {1, 0, 5, 1, 2, 5},  // carried by the player
      {1, 0, 5, 0, 2, 2},  // names the player but is not in the player's hands
      {0, 1, 7, 0, 2, 7},  // thrown by the player
      {0, 1, 7, 1, 2, 7},  // thrown by the player, who carries another
      {2, 0, 9, 1, 2, 2},  // another player's ball
      {0, 2, 9, 0, 2, 2},
      {1, 1, 1, 1, 4, 4},  // a lower combo never lowers the best
      {0, 1, 4, 0, 4, 4},
  };
  for (const auto& row : rows) {
    auto ball = Sphere(300, 300, row.thrown ? kThrownBall : kCarriedBall);
    ball->hold = row.hold;
    ball->thrown = row.thrown;
    ball->combo = row.combo;
    auto p = PlayerAt(*ball, 200, 200);  // reach plays no part
    p->hold = row.carrying;
    p->Combo = row.best;
    BestCombo(ball, p);
    EXPECT_EQ(p->Combo, row.want) << row.hold << " " << row.thrown << " " << row.combo << " " << row.carrying;
  }
}

TEST_F(SphereTurn, BallPickUpReachIsOpenFortyOnEachAxis) {
  const struct { double dx, dy; bool taken; } rows[] = {
      {39.5, 0, true},   {-39.5, 0, true},  {0, 39.5, true}, {0, -39.5, true}, {39.5, -39.5, true},
      {40, 0, false},    {-40, 0, false},   {0, 40, false},  {0, -40, false},  {47, 0, false},
  };
  for (const auto& row : rows) {
    sounds.Clear();
    auto ball = Sphere(400, 300, kLyingBall);
    auto p = PlayerAt(*ball, row.dx, row.dy, 2);
    PickUpBall(ball, p);
    EXPECT_EQ(ball->t, row.taken ? kCarriedBall : kLyingBall) << row.dx << "," << row.dy;
    EXPECT_EQ(ball->hold, row.taken ? 2 : 0);
    EXPECT_EQ(p->hold, row.taken ? 1 : 0);
    EXPECT_EQ(sounds.Played(), row.taken ? gametest::Sounds{5} : gametest::Sounds{});
  }
}

TEST_F(SphereTurn, OnlyEmptyHandsTakeOnlyALyingBall) {
  const struct { int t, carrying; bool taken; } rows[] = {
      {kLyingBall, 0, true},           {kLyingBall, 1, false}, {kCarriedBall, 0, false},
      {kThrownBall, 0, false},         {kTokenBase + kBat, 0, false}, {kPowerBase + kWings, 0, false},
  };
  for (const auto& row : rows) {
    sounds.Clear();
    auto ball = Sphere(400, 300, row.t);
    auto p = PlayerAt(*ball, 0, 0);
    p->hold = row.carrying;
    PickUpBall(ball, p);
    EXPECT_EQ(ball->t, row.taken ? kCarriedBall : row.t) << row.t << " " << row.carrying;
    EXPECT_EQ(ball->hold, row.taken ? 1 : 0);
    EXPECT_EQ(p->hold, row.taken || row.carrying ? 1 : 0);
    EXPECT_EQ(sounds.Played().size(), row.taken ? 1u : 0u);
  }
}

TEST_F(SphereTurn, StrikeBoxIsOpenThirtyTwoOnEachAxis) {
  fw::GameFlags = 11;
  const struct { double dx, dy; bool struck; } rows[] = {
      {-32, 0, false}, {32, 0, false}, {-31.5, 0, true}, {31.5, 0, true},
      {0, -32, false}, {0, 32, false}, {0, -31.5, true}, {0, 31.5, true}, {31.5, -31.5, true},
  };
  for (const auto& row : rows) {
    particles.Clear();
    run.lives = 3;
    auto ball = Sphere(200, 300, kThrownBall, 0, 99.0f);
    auto p = PlayerAt(*ball, row.dx, row.dy);
    int removeme = 0;
    BallStrike(ball, p, removeme);
    EXPECT_EQ(removeme, row.struck ? 1 : 0) << row.dx << "," << row.dy;
    EXPECT_EQ(run.lives, row.struck ? 2 : 3);
  }
}

TEST_F(SphereTurn, StrikeNeedsAThrownDodgeBallBelowLifeHundred) {
  const struct { int flags, t; float life; bool struck; } rows[] = {
      {11, kThrownBall, 99.99f, true}, {11, kThrownBall, 100.0f, false}, {0, kThrownBall, 50.0f, false},
      {5, kThrownBall, 1.0f, false},   {11, kCarriedBall, 50.0f, false}, {11, kLyingBall, 0.0f, false},
      {11, kPowerBase + kShield, 0.0f, false},
  };
  for (const auto& row : rows) {
    fw::GameFlags = row.flags;
    auto ball = Sphere(200, 300, row.t, 0, row.life);
    auto p = PlayerAt(*ball, 0, 0);
    int removeme = 0;
    BallStrike(ball, p, removeme);
    EXPECT_EQ(removeme, row.struck ? 1 : 0) << row.flags << " " << row.t << " " << row.life;
  }
}

TEST_F(SphereTurn, StrikeOnAShieldedPlayerBurstsTheBallOnly) {
  fw::GameFlags = 11;
  auto ball = Sphere(200, 300, kThrownBall, 0, 50.0f);
  auto p = PlayerAt(*ball, 10, -10);
  p->shieldtick = 12.0f;
  int removeme = 1;  // already flagged (it shattered on a grown baddie): struck all the same
  BallStrike(ball, p, removeme);
  EXPECT_EQ(removeme, 1);
  EXPECT_EQ(run.lives, 3);
  EXPECT_TRUE(sounds.Played().empty());
  auto v = Pieces();
  ASSERT_EQ(v.size(), 256u);
  EXPECT_EQ(v[0]->x, 136.0f);
  EXPECT_EQ(v[0]->y, 236.0f);
  EXPECT_EQ(v[0]->b, 255);
  EXPECT_EQ(v[0]->g, 180);
}

TEST_F(SphereTurn, StrikeThatKillsMakesThreeBurstsInOrder) {
  fw::GameFlags = 11;
  run.lives = 0;
  auto ball = Sphere(200, 300, kThrownBall, 0, 50.0f);
  auto p = PlayerAt(*ball, 0, 0);
  int removeme = 0;
  BallStrike(ball, p, removeme);
  EXPECT_EQ(removeme, 1);
  EXPECT_EQ(p->dead, 2);
  EXPECT_EQ(sounds.Played(), (gametest::Sounds{16}));
  auto v = Pieces();
  ASSERT_EQ(v.size(), 768u);
  EXPECT_EQ(v[0]->r, 80);  // the ball first, then the two red rings
  EXPECT_EQ(v[256]->r, 255);
  EXPECT_LE(v[256]->xs, -20.5f);
  EXPECT_LE(v[512]->xs, -43.0f);
  EXPECT_EQ(v[512]->x, p->x - 32);
}

TEST_F(SphereTurn, PickupReachIsOpenFortyEight) {
  const struct { double dx, dy; bool taken; } rows[] = {
      {48, 0, false}, {-48, 0, false}, {0, 48, false}, {0, -48, false}, {47.5, 47.5, true}, {-47.5, -47.5, true},
  };
  for (const auto& row : rows) {
    auto token = Sphere(400, 300, kTokenBase + kBat);
    auto p = PlayerAt(*token, row.dx, row.dy);
    int removeme = 0;
    TokenPickup(token, p, removeme);
    EXPECT_EQ(removeme, row.taken ? 1 : 0) << row.dx << "," << row.dy;
    EXPECT_EQ(p->score, row.taken ? 100 : 0);
  }
}

TEST_F(SphereTurn, OnlyRestingTokensAndPowerUpsAreTaken) {
  const struct { int t; float ys; bool taken; } rows[] = {
      {kLyingBall, 0, false}, {kCarriedBall, 0, false}, {kThrownBall, 0, false}, {9, 0, false},
      {10, 0, true},          {kTokenBase + kTed, -0.5f, false}, {kTokenBase + kTed, 0, true},
      {50, 0, true},          {51, 0, false},
  };
  for (const auto& row : rows) {
    auto s = Sphere(400, 300, row.t, row.ys);
    auto p = PlayerAt(*s, 0, 0);
    int removeme = 0;
    TokenPickup(s, p, removeme);
    EXPECT_EQ(removeme, row.taken ? 1 : 0) << row.t << " " << row.ys;
    EXPECT_EQ(s->t, row.t);  // the pick-up never changes the sphere
  }
}

TEST_F(SphereTurn, TokenPaysCountsSoundsLeavesItsGlowAndBurstsGreen) {
  auto token = Sphere(400, 300, kTokenBase + kWyvern);
  auto p = PlayerAt(*token, 5, -7, 2);
  int removeme = 0;
  TokenPickup(token, p, removeme);
  EXPECT_EQ(removeme, 1);
  EXPECT_EQ(p->score, 100);
  EXPECT_EQ(p->Kills, 1);
  EXPECT_EQ(p->Picks, 0);
  EXPECT_EQ(sounds.Played(), (gametest::Sounds{4, 9}));
  ASSERT_EQ(fw::scoreget.Count(), 1);
  const fw::ore& pop = *fw::scoreget.First();
  EXPECT_EQ(pop.n, 100);
  EXPECT_EQ(pop.x, float(int(p->x + 32)));
  EXPECT_EQ(pop.y, float(int(p->y - 8)));
  EXPECT_EQ(pop.r, 255);
  EXPECT_EQ(pop.g, 80);
  ASSERT_EQ(blurs.Count(), 1);
  const ur& glow = *blurs.First();
  EXPECT_EQ(glow.img, gfx2G);
  EXPECT_EQ(glow.frm, 30);
  EXPECT_EQ(glow.x, 400.0f);
  EXPECT_EQ(glow.y, 300.0f);
  EXPECT_EQ(glow.r + glow.g + glow.b, 765);
  auto v = Pieces();
  ASSERT_EQ(v.size(), 256u);
  EXPECT_EQ(v[0]->x, 336.0f);
  EXPECT_EQ(v[0]->y, 236.0f);
  EXPECT_EQ(v[100]->r, 80);
  EXPECT_EQ(v[100]->g, 255);
  EXPECT_EQ(v[100]->b, 80);
}

TEST_F(SphereTurn, KindsTenAndTwentyAreNeitherTokenNorPowerUp) {
  for (int t : {10, 20}) {
    particles.Clear();
    sounds.Clear();
    auto s = Sphere(400, 300, t);
    auto p = PlayerAt(*s, 0, 0);
    int removeme = 0;
    TokenPickup(s, p, removeme);
    EXPECT_EQ(p->Kills, t == 10 ? 1 : 0);
    EXPECT_EQ(p->Picks, 0);
    EXPECT_EQ(sounds.Played(), (gametest::Sounds{4}));
    EXPECT_TRUE(blurs.Empty());
    EXPECT_EQ(particles.First()->g, 255);  // green
  }
}

TEST_F(SphereTurn, PopUpSitsEightAboveThePlayerTruncatedTowardZero) {
  const struct { float y; float want; } rows[] = {{8.5f, 0}, {7.5f, 0}, {3.2f, -4}, {40.9f, 32}};
  for (const auto& row : rows) {
    fw::scoreget.Clear();
    auto s = Sphere(400, 40, kTokenBase + kBat);
    auto p = PlayerAt(*s, 0, 0);
    p->y = row.y;
    int removeme = 0;
    TokenPickup(s, p, removeme);
    ASSERT_EQ(fw::scoreget.Count(), 1);
    EXPECT_EQ(fw::scoreget.First()->y, row.want) << row.y;
  }
}

TEST_F(SphereTurn, TwoPlayersTakeOnePowerUpAndTheSecondIsPaidTenfold) {
  auto power = Sphere(400, 300, kPowerBase + kFastforward);
  auto first = PlayerAt(*power, 10, 0, 1), second = PlayerAt(*power, -10, 0, 2);
  int removeme = 0;
  TokenPickup(power, first, removeme);
  TokenPickup(power, second, removeme);
  EXPECT_EQ(first->score, 100);
  EXPECT_EQ(second->score, 1000);
  EXPECT_EQ(first->Picks, 1);
  EXPECT_EQ(second->Picks, 1);
  EXPECT_EQ(fw::hitime, 600);
  EXPECT_EQ(sounds.Played(), (gametest::Sounds{4, 18, 4, 18}));
  EXPECT_TRUE(blurs.Empty());
  auto v = Pieces();
  ASSERT_EQ(v.size(), 512u);
  EXPECT_EQ(v[0]->r, 255);
  EXPECT_EQ(v[300]->g, 180);
  EXPECT_EQ(v[300]->b, 0);
}
