// A baddie meets the players: the Squisher's box, squish and hurt; the contact
// box that grows with size; hurts and deaths from the shared pool, spared by a
// carried ball; the touch-squash of a shrunk baddie; and the removal at the
// close of the turn.
#include <gtest/gtest.h>

#include <vector>

#include "baddie_world.h"
#include "game/passes/baddie_steps.h"
#include "game/passes/passes.h"
#include "game_sounds.h"

using namespace game;
using gametest::EffectLog;

namespace {
class BaddieContact : public gametest::BaddieWorld {
 protected:
  void SetUp() override {
    BaddieWorld::SetUp();
    run.lives = 3;
  }
  // One pair through both contact steps, as the pass runs them.
  static int Meet(const std::shared_ptr<die>& b, const std::shared_ptr<yer>& p) {
    int removeme = 0;
    SquisherTouch(b, p);
    BaddieTouch(b, p, removeme);
    return removeme;
  }
  EffectLog sounds;  // every effect heard, so each test can read back its own
};
}  // namespace

TEST_F(BaddieContact, SquisherBoxDecidesSquishOrHurt) {
  enum Result { kNothing, kSquish, kHurt };
  struct Case {
    float dx, dy, sy;  // player minus baddie; the player's fall speed
    Result want;
    const char* why;
  } cases[] = {
      {0, -2.5f, 1, kSquish, "from above, falling"},
      {0, -2.0f, 1, kHurt, "exactly 2 above is not above"},
      {0, -10, 0, kHurt, "not falling"},
      {0, -10, -3, kHurt, "rising, even from above"},
      {0, 5, 1, kHurt, "from below"},
      {27.5f, -10, 1, kSquish, "inside across"},
      {28, -10, 1, kNothing, "28 across is out; the contact box spares a Squisher"},
      {0, -20, 0, kNothing, "20 up and no look-ahead"},
      {0, -25, 10, kSquish, "the look-ahead by one step of sy finds it"},
      {0, -19.5f, 1, kSquish, "inside down"},
  };
  for (const Case& c : cases) {
    players.Clear();
    run.lives = 3;
    auto b = std::make_shared<die>();
    b->t = kSquisher;
    b->size = 1;
    b->x = 500;
    b->y = 300;
    auto p = Player(1, 500 + c.dx, 300 + c.dy);
    p->sy = c.sy;
    EXPECT_EQ(Meet(b, p), 0) << c.why;
    EXPECT_EQ(b->t, c.want == kSquish ? kSquished : kSquisher) << c.why;
    EXPECT_EQ(run.lives, c.want == kHurt ? 2 : 3) << c.why;
    EXPECT_EQ(p->sy, c.want == kSquish ? -9.0f : c.sy) << c.why;
  }
}

TEST_F(BaddieContact, SquishCreditsThePlayerAndLeavesAnAfterImage) {
  auto b = Baddie(kSquisher, 200.7f, 300.4f);
  auto p = Player(2, 200, 290.5f);
  p->sy = 4;
  p->shieldtick = 300;  // a shield does not stop a squish
  p->hold = 1;
  Meet(b, p);
  EXPECT_EQ(b->t, kSquished);
  EXPECT_EQ(b->size, 1.0f);
  EXPECT_EQ(p->Squished, 1);
  EXPECT_EQ(p->sy, -9.0f);
  EXPECT_EQ(p->score, 25);
  EXPECT_EQ(run.killcount, 1);
  EXPECT_EQ(sounds.Played(), gametest::Sounds{19});
  ASSERT_EQ(fw::scoreget.Count(), 1);
  const fw::ore& pop = *fw::scoreget.First();
  EXPECT_EQ(pop.n, 25);
  EXPECT_EQ(pop.x, 200.0f);
  EXPECT_EQ(pop.y, 282.0f);
  EXPECT_EQ(pop.r, 255);
  EXPECT_EQ(pop.g, 80);
  ASSERT_EQ(blurs.Count(), 1);
  const ur& after = *blurs.First();
  EXPECT_EQ(after.img, gfx2G);
  EXPECT_EQ(after.frm, 28);
  EXPECT_EQ(after.x, 232.0f);
  EXPECT_EQ(after.y, 332.0f);
  EXPECT_EQ(after.r + after.g + after.b, 3 * 255);
  EXPECT_TRUE(particles.Empty());

  fw::slotime = 5;  // ten times the points; a pop-up at y - 8 truncated toward zero
  auto b2 = Baddie(kSquisher, 0, 10);
  auto p2 = Player(1, 0, 4.5f);
  p2->sy = 1;
  Meet(b2, p2);
  EXPECT_EQ(p2->score, 250);
  EXPECT_EQ(fw::scoreget.Last()->y, -3.0f);
}

TEST_F(BaddieContact, SquisherHurtsEvenAPlayerCarryingABall) {
  auto b = Baddie(kSquisher, 100, 100);
  auto p = Player(1, 100, 100);
  p->hold = 1;
  Meet(b, p);
  EXPECT_EQ(run.lives, 2);
  EXPECT_EQ(p->shieldtick, 300.0f);
  EXPECT_EQ(sounds.Played(), gametest::Sounds{13});
  EXPECT_EQ(particles.Count(), 256);
  EXPECT_EQ(b->t, kSquisher);
}

TEST_F(BaddieContact, ContactBoxGrowsWithSize) {
  struct Case {
    float size, dx, dy;  // player minus baddie, the baddie at (500, 100)
    bool touch;
  } cases[] = {
      {1, 35.5f, 0, true},   {1, 36, 0, false},  {1, -36, 0, false}, {1, -35.5f, 0, true},
      {1, 0, 35.5f, true},   {1, 0, -36, false}, {2, 0, 31, true},   {2, 0, -95, true},
      {2, 0, 32, false},     {2, 0, -96, false}, {4, 0, 23, true},   {4, 0, -215, true},
      {4, 0, 24, false},     {4, 0, -216, false}, {4, 107, 0, true},  {4, 108, 0, false},
      {0.5f, 0, 37, true},   {0.5f, 0, -5, true}, {0.5f, 0, 38, false}, {0.5f, 0, -6, false},
      {0.5f, 23.5f, 16, true}, {0.5f, 24, 16, false},
  };
  for (const Case& c : cases) {
    players.Clear();
    run.lives = 3;
    auto b = std::make_shared<die>();
    b->t = kBat;
    b->size = c.size;
    b->x = 500;
    b->y = 100;
    auto p = Player(1, 500 + c.dx, 100 + c.dy);
    const int removeme = Meet(b, p);
    if (c.size < 1) {
      EXPECT_EQ(removeme, c.touch ? 1 : 0) << c.size << " " << c.dx << " " << c.dy;
      EXPECT_EQ(run.lives, 3);
    } else {
      EXPECT_EQ(run.lives, c.touch ? 2 : 3) << c.size << " " << c.dx << " " << c.dy;
      EXPECT_EQ(removeme, 0);
    }
  }
}

TEST_F(BaddieContact, HurtByKindShieldPoolAndCarriedBall) {
  struct Case {
    int t;
    float size, shield;
    int lives, hold;
    int wantLives, wantDead, wantParticles, wantTick;
    gametest::Sounds sounds;
  } cases[] = {
      {kBat, 1, 0, 3, 0, 2, 0, 256, 0, {13}},
      {kCarrier, 1, -0.4f, 3, 0, 2, 0, 256, 0, {13}},
      {kWyvern, 4, 0, 2, 0, 1, 0, 256, 0, {13}},
      {kTed, 1, 0, 1, 0, 0, 0, 256, 160, {13, 22}},  // the last life: shielded, alive
      {kSquid, 1, 0, 0, 0, 0, 2, 512, 0, {16}},      // none left: death, two bursts
      {kBat, 1, 0.01f, 3, 0, 3, 0, 0, 0, {}},        // shielded
      {kBat, 1, 0, 3, 1, 3, 0, 0, 0, {}},            // carrying a ball
      {kBat, 1, 0, 0, 1, 0, 0, 0, 0, {}},            // a ball spares even with no life left
      {kSquished, 1, 0, 3, 0, 3, 0, 0, 0, {}},       // never harms
      {kSquisher, 1, 0, 3, 0, 3, 0, 0, 0, {}},       // only through its own step
  };
  for (const Case& c : cases) {
    sounds.Clear();
    particles.Clear();
    run.lives = c.lives;
    run.lastlifetick = 0;
    auto b = std::make_shared<die>();
    b->t = c.t;
    b->size = c.size;
    b->x = 600;
    b->y = 400;
    yer p;
    p.x = 630;  // inside the contact box, outside the Squisher's
    p.y = 400;
    p.shieldtick = c.shield;
    p.hold = c.hold;
    auto pp = std::make_shared<yer>(p);
    int removeme = 0;
    BaddieTouch(b, pp, removeme);
    EXPECT_EQ(run.lives, c.wantLives) << c.t;
    EXPECT_EQ(pp->dead, c.wantDead) << c.t;
    EXPECT_EQ(particles.Count(), c.wantParticles) << c.t;
    EXPECT_EQ(run.lastlifetick, c.wantTick) << c.t;
    EXPECT_EQ(sounds.Played(), c.sounds) << c.t;
    EXPECT_EQ(removeme, 0);
  }
}

TEST_F(BaddieContact, LastLifeGoesToTheFirstPlayerAndTheSecondDiesInTheSamePass) {
  run.lives = 1;
  Baddie(kBat, 300, 300);
  auto one = Player(1, 300, 300);
  auto two = Player(2, 310, 300);
  auto gone = Player(3, 300, 300);
  gone->dead = 1;
  BaddiePass();
  EXPECT_EQ(run.lives, 0);
  EXPECT_EQ(one->dead, 0);
  EXPECT_EQ(one->shieldtick, 300.0f);
  EXPECT_EQ(two->dead, 2);
  EXPECT_EQ(sounds.Played(), (gametest::Sounds{13, 22, 16}));
  EXPECT_EQ(particles.Count(), 256 + 512);
  EXPECT_EQ(baddies.Count(), 1) << "a hurt changes nothing of the baddie";
}

TEST_F(BaddieContact, OnePlayerOntoTwoSquishersSquishesOneAndIsHurtByTheOther) {
  auto first = Baddie(kSquisher, 300, 300);
  auto second = Baddie(kSquisher, 300, 300);
  auto p = Player(1, 300, 290);
  p->sy = 5;
  BaddiePass();  // fresh baddies only gain fall speed on their first turn
  EXPECT_EQ(first->t, kSquished);
  EXPECT_EQ(second->t, kSquisher);
  EXPECT_EQ(run.lives, 2);
  EXPECT_EQ(sounds.Played(), (gametest::Sounds{19, 13}));
  EXPECT_EQ(run.killcount, 1);
}

TEST_F(BaddieContact, ShrunkBaddieIsSquashedByEveryPlayerWhoTouchesItAndLeavesOnce) {
  auto a = Baddie(kCarrier, 400, 300, 1, 0.5f);
  auto b = Baddie(kBat, 50, 600);
  auto p1 = Player(1, 400, 310);
  auto p2 = Player(2, 405, 310);
  p2->shieldtick = 300;
  p2->hold = 1;
  BaddiePass();
  EXPECT_EQ(p1->score, 50);
  EXPECT_EQ(p2->score, 50);
  EXPECT_EQ(p1->Squished, 1);
  EXPECT_EQ(p2->Squished, 1);
  EXPECT_EQ(sounds.Played(), (gametest::Sounds{19, 19}));
  ASSERT_EQ(blurs.Count(), 2);
  for (const auto& after : blurs.ToVector()) {
    EXPECT_EQ(after->frm, 80);
    EXPECT_EQ(after->x, 432.0f);
    EXPECT_EQ(after->y, 332.0f);
  }
  EXPECT_EQ(run.killcount, 0) << "a touch-squash is no counted kill";
  EXPECT_EQ(run.lives, 3);
  ASSERT_EQ(baddies.Count(), 1);
  EXPECT_EQ(baddies.First(), b) << "the next baddie keeps its turn and its flag starts at 0";
  EXPECT_EQ(b->show, 1);
}

TEST_F(BaddieContact, SquashFramesAndTruncation) {
  struct Case {
    int t;
    float bx;
    int frame, blurX;
  } cases[] = {{kBat, 100, 0, 132}, {kTed, 100, 10, 132},     {kSquisher, 100, 20, 132},
               {kWyvern, 100, 30, 132}, {kSquid, 100, 40, 132}, {kSquished, 100, 28, 132},
               {kBat, -32.5f, 0, 0}};
  for (const Case& c : cases) {
    blurs.Clear();
    fw::scoreget.Clear();
    players.Clear();
    auto b = std::make_shared<die>();
    b->t = c.t;
    b->size = 0.5f;
    b->x = c.bx;
    b->y = 200;
    auto p = Player(1, c.bx, 216.5f);
    p->sy = 3;  // a shrunk Squisher is never squished, only squashed
    EXPECT_EQ(Meet(b, p), 1) << c.t;
    EXPECT_EQ(b->t, c.t);
    ASSERT_EQ(blurs.Count(), 1);
    EXPECT_EQ(blurs.First()->frm, c.frame) << c.t;
    EXPECT_EQ(blurs.First()->x, float(c.blurX));
    EXPECT_EQ(fw::scoreget.First()->y, 208.0f);
  }
}

TEST_F(BaddieContact, DeadPlayersMeetNoBaddie) {
  auto a = Baddie(kBat, 300, 300, 1, 0.5f);
  auto p = Player(1, 300, 300);
  p->dead = 2;
  run.lives = 0;
  BaddiePass();
  EXPECT_EQ(baddies.Count(), 1);
  EXPECT_EQ(p->Squished, 0);
  EXPECT_TRUE(sounds.Played().empty());
}
