// Balls against baddies: the kill and shrink boxes, what a kill and a shrink
// do and pay (carrier or thrower, combo x 25 or x 100), the kill drop with its
// reseed and draws, and several hits by one ball or on one baddie in a pass.
#include <gtest/gtest.h>

#include "game/makers.h"
#include "game/passes/passes.h"
#include "game/passes/sphere_steps.h"
#include "game_sounds.h"
#include "game_sphere_support.h"

using namespace game;
using gametest::Replay;

namespace {
class BallHits : public gametest::SphereTest {
 protected:
  void SetUp() override {
    SphereTest::SetUp();
    clock.now = 123456;
    BagO = 20;  // a bag that needs no refill
    for (int i = 1; i <= 30; ++i) BagOPower[i] = (i - 1) % 10 + 1;
  }
  // One strike pass of this ball, as the ball pass runs it.
  int Strike(const std::shared_ptr<here>& ball) {
    int removeme = 0;
    StrikeBaddies(ball, removeme);
    return removeme;
  }
  gametest::EffectLog sounds;
};
}  // namespace

TEST_F(BallHits, KillBoxIsOpenAndSquare) {
  struct Case {
    int x, y;
    bool kills;
  } cases[] = {{84, 132, false},  {180, 132, false}, {85, 132, true},  {179, 132, true}, {132, 84, false},
               {132, 180, false}, {132, 85, true},   {132, 179, true}, {85, 85, true},   {179, 179, true}};
  for (const Case& c : cases) {
    ClearAll();
    Player(1);
    Baddie(kBat, 100, 100);
    Strike(Thrown(c.x, c.y, 1));
    EXPECT_EQ(baddies.Empty(), c.kills) << c.x << "," << c.y;
  }
}

TEST_F(BallHits, OnlyLiveBallsHitAndOnlyNormalSizedNonSquishersDie) {
  struct Case {
    int t, kind;
    float size;
    bool killed;
  } cases[] = {{kThrownBall, kBat, 1, true},   {kCarriedBall, kWyvern, 1, true}, {kLyingBall, kBat, 1, false},
               {11, kBat, 1, false},           {25, kBat, 1, false},            {kThrownBall, kSquisher, 1, false},
               {kThrownBall, kSquished, 1, false}, {kThrownBall, kTed, 0.5f, false}, {kThrownBall, kCarrier, 1, true}};
  for (const Case& c : cases) {
    ClearAll();
    Player(1)->hold = 1;
    auto ball = Ball(c.t, 132, 132);
    ball->hold = ball->thrown = 1;
    Baddie(c.kind, 100, 100, c.size);
    Strike(ball);
    EXPECT_EQ(baddies.Empty(), c.killed) << c.t << " " << c.kind << " " << c.size;
    EXPECT_EQ(ball->combo, c.killed ? 1 : 0);
  }
}

TEST_F(BallHits, ThrownBallKillPaysItsThrowerAndFliesOn) {
  auto p1 = Player(1);
  auto p2 = Player(2);
  p2->hold = 1;  // carrying another ball: the thrower credit leaves it
  auto ball = Thrown(130, 140, 2);
  ball->combo = 2;
  auto b = Baddie(kWyvern, 100.5f, 101);
  sounds.Clear();
  EXPECT_EQ(Strike(ball), 0) << "a thrown ball is not spent by a kill";
  EXPECT_EQ(ball->combo, 3);
  EXPECT_EQ(p2->score, 75);
  EXPECT_EQ(p2->BallHit, 1);
  EXPECT_EQ(p2->hold, 1);
  EXPECT_EQ(p1->score + p1->BallHit, 0);
  ASSERT_EQ(fw::scoreget.Count(), 1);
  const auto pop = fw::scoreget.First();
  EXPECT_EQ(pop->x, 130.0f);
  EXPECT_EQ(pop->y, 132.0f);
  EXPECT_EQ(pop->r, 255);  // player 2's colour
  EXPECT_EQ(sounds.Played(), gametest::Sounds{7});
  ASSERT_EQ(blurs.Count(), 1);
  EXPECT_EQ(blurs.First()->img, sphereb);
  EXPECT_EQ(blurs.First()->y, 148.0f);
  EXPECT_EQ(blurs.First()->b, 255);
  EXPECT_EQ(bad, b) << "bad still holds the killed baddie";
  EXPECT_TRUE(baddies.Empty());
  EXPECT_EQ(run.killcount, 1);
  // The drop: half-way, launched straight up; the generator restarted from the clock.
  const auto drop = spheres.Last();
  EXPECT_EQ(drop->t, 14);
  EXPECT_EQ(drop->x, 115);  // (100.5 - 130) / 2 + 130 = 115.25
  EXPECT_EQ(drop->y, 120);
  EXPECT_EQ(drop->ys, -20.0f);
  EXPECT_EQ(drop->hold + drop->thrown + drop->combo + drop->rot + drop->pulse, 0);
  EXPECT_EQ(platform::RndSeed(), Replay::FromSeed(123456).state()) << "a token draws nothing";
  fw::slotime = 5;
  Baddie(kBat, 100, 100);
  Strike(ball);
  EXPECT_EQ(p2->score, 75 + 1000) << "combo 4 x 25, times 10 while Slowdown runs";
}

TEST_F(BallHits, DropHalfWayTruncatesTowardZero) {
  Player(1);
  Baddie(kBat, -41, 100);
  Strike(Thrown(10, 132, 1));
  EXPECT_EQ(spheres.Last()->x, -15);
}

TEST_F(BallHits, CarriedBallPaysOnlyItsFirstKillAndIsSpent) {
  auto p1 = Player(1);
  auto p2 = Player(2);
  p2->hold = 1;
  auto ball = Ball(kCarriedBall, 132, 132);
  ball->hold = 2;
  Baddie(kBat, 100, 100);
  Baddie(kTed, 110, 110);
  EXPECT_EQ(Strike(ball), 1);
  EXPECT_EQ(p2->hold, 0);
  EXPECT_EQ(p2->score, 25);
  EXPECT_EQ(p2->BallHit, 1);
  EXPECT_EQ(p1->score, 0);
  EXPECT_EQ(ball->combo, 2);
  EXPECT_EQ(ball->t, kCarriedBall);
  EXPECT_EQ(run.killcount, 2);
  const auto v = spheres.ToVector();
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[1]->t, 11);
  EXPECT_EQ(v[2]->t, 12);
  EXPECT_EQ(sounds.Played(), (gametest::Sounds{7, 7}));
}

TEST_F(BallHits, NobodyIsPaidWhenNoPlayerMatches) {
  auto p1 = Player(1);
  auto carried = Ball(kCarriedBall, 132, 132);
  carried->hold = 1;  // p1's hold is 0
  Baddie(kBat, 100, 100);
  Strike(carried);
  EXPECT_TRUE(baddies.Empty());
  EXPECT_EQ(p1->score + p1->BallHit, 0);
  EXPECT_TRUE(fw::scoreget.Empty());
}

// A bonus carrier drops a power-up from the bag; Rand(0, 4) is drawn in every
// variant and in "Dedod-i-rezi" forces Extra Hops (0-2) or Low Gravity (3).
TEST_F(BallHits, CarrierDropsAPowerUpFromTheBag) {
  for (int flags : {0, 8}) {
    for (int ms = 1000; ms < 1040; ++ms) {
      ClearAll();
      fw::GameFlags = flags;
      clock.now = ms;
      BagO = 20;
      Player(1);
      Baddie(kCarrier, 100, 100);
      Strike(Thrown(132, 132, 1));
      Replay r = Replay::FromSeed(ms);
      const int roll = r.Rand(0, 4);
      int want = 20 + BagOPower[19];
      if (flags == 8 && roll < 3) want = 24;
      if (flags == 8 && roll == 3) want = 25;
      EXPECT_EQ(spheres.Last()->t, want) << flags << " " << ms;
      EXPECT_EQ(BagO, 19);
      EXPECT_EQ(platform::RndSeed(), r.state());
    }
  }
}

TEST_F(BallHits, ShrinkBoxByGrownSize) {
  struct Case {
    float size;
    int lo, hi, top;  // ball x - baddie x strictly in (lo, hi); y - baddie y in (top, 48)
  } cases[] = {{1.5f, -32, 96, -80}, {2, -48, 112, -112}, {3, -80, 144, -176}, {4, -112, 176, -240},
               {4.5f, -128, 192, -272}};
  for (const Case& c : cases) {
    struct Probe {
      int dx, dy;
      bool in;
    } probes[] = {{c.lo, 0, false},    {c.lo + 1, 0, true},     {c.hi, 0, false},
                  {c.hi - 1, 0, true},  {40, c.top, false},      {40, c.top + 1, true},
                  {40, 48, false},      {40, 47, true},          {40, 70, false}};
    for (const Probe& pr : probes) {
      ClearAll();
      Player(1);
      auto b = Baddie(kSquid, 1000, 1000, c.size);
      Strike(Thrown(1000 + pr.dx, 1000 + pr.dy, 1));
      EXPECT_EQ(b->size, pr.in ? c.size - 1 : c.size) << c.size << ": " << pr.dx << "," << pr.dy;
    }
  }
}

TEST_F(BallHits, ShrinkPaysFourTimesAKillAndSpendsTheBall) {
  auto thrower = Player(1);
  auto carrier = Player(2);
  carrier->hold = 1;
  spherebits = 55;
  for (int t : {kThrownBall, kCarriedBall}) {
    ClearAll();
    players.AddLast(thrower);
    players.AddLast(carrier);
    thrower->score = carrier->score = 0;
    carrier->hold = 1;
    auto ball = Ball(t, 132, 132);
    ball->thrown = t == kThrownBall ? 1 : 0;
    ball->hold = t == kCarriedBall ? 2 : 0;
    ball->combo = 2;
    auto boss = Baddie(kTed, 100, 100, 4);
    platform::SeedRnd(999);
    Replay r = Replay::FromSeed(999);
    sounds.Clear();
    EXPECT_EQ(Strike(ball), 1);
    EXPECT_EQ(boss->size, 3.0f);
    EXPECT_EQ(baddies.Count(), 1);
    EXPECT_EQ(ball->combo, 3);
    EXPECT_EQ(ball->t, t);
    EXPECT_EQ(sounds.Played(), gametest::Sounds{4});
    EXPECT_EQ(blurs.First()->b, 255);
    const auto paid = t == kThrownBall ? thrower : carrier;
    EXPECT_EQ(paid->score, 300);
    EXPECT_EQ(carrier->hold, t == kThrownBall ? 1 : 0);
    // The burst at the ball, in the ball's blue, factor 3: its 512 draws are the only ones.
    ASSERT_EQ(particles.Count(), 256);
    const auto first = particles.First();
    EXPECT_EQ(first->x, 132.0f - 64);
    EXPECT_EQ(first->img, 55);
    EXPECT_EQ(first->g, 180);
    r.Skip(512);
    EXPECT_EQ(platform::RndSeed(), r.state());
  }
  spherebits = 0;
}

// A kill and a shrink by one thrown ball in one pass: each hit raises the
// combo before it pays, whichever baddie comes first.
TEST_F(BallHits, KillAndShrinkPayInBaddieOrder) {
  for (bool killFirst : {true, false}) {
    ClearAll();
    auto p = Player(1);
    p->score = 0;
    if (killFirst) Baddie(kBat, 100, 100);
    Baddie(kTed, 100, 120, 2);
    if (!killFirst) Baddie(kBat, 100, 100);
    auto ball = Thrown(132, 132, 1);
    EXPECT_EQ(Strike(ball), 1);
    EXPECT_EQ(p->score, killFirst ? 25 + 200 : 100 + 50);
    EXPECT_EQ(p->BallHit, 2);
    p->BallHit = 0;
  }
}

TEST_F(BallHits, ShrunkToOneSurvivesItsBallButNotTheNext) {
  Player(1);
  auto b = Baddie(kTed, 100, 100, 2);
  Thrown(132, 132, 1);
  Thrown(132, 132, 1);
  UpdateSpheres();
  EXPECT_TRUE(baddies.Empty());
  EXPECT_EQ(b->size, 1.0f);
  ASSERT_EQ(spheres.Count(), 2) << "the spent first ball left; the killer flies on with the drop";
  EXPECT_EQ(spheres.Last()->t, 12);
}

TEST_F(BallHits, ThreeBallsBringABossDownInOnePass) {
  auto p = Player(1);
  auto boss = Baddie(kWyvern, 100, 100, 4);
  for (int i = 0; i < 3; ++i) Thrown(132, 132, 1);
  UpdateSpheres();
  EXPECT_EQ(boss->size, 1.0f);
  EXPECT_EQ(baddies.Count(), 1);
  EXPECT_TRUE(spheres.Empty()) << "each shrinking ball is spent";
  EXPECT_EQ(p->BallHit, 3);
  EXPECT_EQ(particles.Count(), 3 * 256);
}

TEST_F(BallHits, UnreachableBaddiesAreNeverShrunk) {
  for (int kind : {kSquisher, kSquished}) {
    ClearAll();
    Player(1);
    auto b = Baddie(kind, 100, 100, 2);
    EXPECT_EQ(Strike(Thrown(132, 132, 1)), 0);
    EXPECT_EQ(b->size, 2.0f);
  }
  ClearAll();
  Player(1);
  auto shrunk = Baddie(kSquid, 100, 100, 0.5f);
  auto ball = Thrown(132, 132, 1);
  EXPECT_EQ(Strike(ball), 0);
  EXPECT_EQ(shrunk->size, 0.5f);
  EXPECT_EQ(ball->combo, 0);
  EXPECT_TRUE(sounds.Played().empty());
}

TEST_F(BallHits, ThrowerIsPaidEvenWhenDead) {
  auto p = Player(1);
  p->dead = 1;
  Baddie(kTed, 100, 100, 2);
  Strike(Thrown(132, 132, 1));
  EXPECT_EQ(p->score, 100);
  EXPECT_EQ(p->BallHit, 1);
}
