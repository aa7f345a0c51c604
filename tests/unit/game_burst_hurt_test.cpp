// The particle burst in its two forms (grid, frames, speeds and the order of
// its random draws) and the hurt rule: shielded, a life lost, the last spare
// life, death with its two rings, and several hurts on one pool.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/burst.h"
#include "game/hurt.h"
#include "game_sounds.h"
#include "game_support.h"

using namespace game;
using gametest::Replay;

namespace {
class BurstHurt : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    particles.Clear();
    run = PlayRun{};
    spherebits = 77;
    platform::SeedRnd(12345);
  }
  void TearDown() override {
    particles.Clear();
    spherebits = 0;
    GameTest::TearDown();
  }
  static std::vector<std::shared_ptr<icle>> Pieces() { return particles.ToVector(); }

  // Checks the 256 particles from `first` on against a burst with this origin,
  // colour and factor whose draws start at replay r.
  static void ExpectBurst(size_t first, double x0, double y0, int cr, int cg, int cb, int F, Replay& r) {
    auto v = Pieces();
    ASSERT_GE(v.size(), first + 256);
    for (int i = 0; i < 16; ++i)
      for (int j = 0; j < 16; ++j) {
        const icle& p = *v[first + 16 * i + j];
        const int dx = r.Rand(-2, 2);
        const int dy = r.Rand(-2, 2);
        ASSERT_EQ(p.frm, 16 * j + i);
        EXPECT_EQ(p.img, 77);
        EXPECT_FLOAT_EQ(p.x, float(x0 + 6 * i));
        EXPECT_FLOAT_EQ(p.y, float(y0 + 6 * j));
        EXPECT_EQ(p.xs, float((i - 7.5) * F + dx));
        EXPECT_EQ(p.ys, float((j - 7.5) * F + dy));
        EXPECT_EQ(p.r, cr);
        EXPECT_EQ(p.g, cg);
        EXPECT_EQ(p.b, cb);
        EXPECT_EQ(p.s, 2.0f);
        EXPECT_EQ(p.alp, 1.0f);
        EXPECT_EQ(p.rot, 0.0f);
        EXPECT_EQ(p.rotgo, 0.0f);
      }
  }
};

std::shared_ptr<yer> Player(float x, float y, float shield, int cont = 1) {
  auto p = std::make_shared<yer>();
  p->x = x;
  p->y = y;
  p->shieldtick = shield;
  p->cont = cont;
  return p;
}
}  // namespace

TEST_F(BurstHurt, SphereFormGridColumnByColumnWithTwoDrawsEach) {
  auto old = std::make_shared<icle>();
  particles.AddLast(old);
  auto ball = std::make_shared<here>();
  ball->x = 100;
  ball->y = 200;
  Replay r(platform::RndSeed());
  Burst(ball, 80, 180, 255, 3);
  ASSERT_EQ(particles.Count(), 257);
  EXPECT_EQ(particles.First(), old);  // appended after what was there
  EXPECT_EQ(part, particles.Last());
  auto v = Pieces();
  EXPECT_EQ(v[1]->frm, 0);
  EXPECT_EQ(v[2]->frm, 16);
  EXPECT_EQ(v[17]->frm, 1);
  EXPECT_EQ(v[256]->frm, 255);
  EXPECT_EQ(v[1]->x, 36.0f);
  EXPECT_EQ(v[256]->x, 126.0f);
  EXPECT_EQ(v[256]->y, 226.0f);
  ExpectBurst(1, 36, 136, 80, 180, 255, 3, r);
  EXPECT_EQ(platform::RndSeed(), r.state());  // exactly 512 draws
}

TEST_F(BurstHurt, PlayerFormKeepsTheFractionAndFactorSixReachesFortySeven) {
  auto p = Player(100.25f, 50.5f, 0);
  Replay r(platform::RndSeed());
  Burst(p, 255, 0, 0, 6);
  auto v = Pieces();
  ASSERT_EQ(v.size(), 256u);
  EXPECT_EQ(v[0]->x, 68.25f);
  EXPECT_EQ(v[255]->x, 158.25f);
  EXPECT_EQ(v[0]->y, 18.5f);
  EXPECT_EQ(v[255]->y, 108.5f);
  for (int j = 0; j < 16; ++j) {
    EXPECT_GE(v[240 + j]->xs, 43.0f);
    EXPECT_LE(v[240 + j]->xs, 47.0f);
  }
  ExpectBurst(0, 68.25, 18.5, 255, 0, 0, 6, r);
}

TEST_F(BurstHurt, FactorThreeSpeedsStayWithinTwentyFourAndAHalf) {
  auto ball = std::make_shared<here>();
  for (int k = 0; k < 8; ++k) Burst(ball, 1, 2, 3, 3);
  for (auto& p : Pieces()) {
    EXPECT_LE(std::abs(p->xs), 24.5f);
    EXPECT_LE(std::abs(p->ys), 24.5f);
    EXPECT_NE(p->xs, 0.0f);
  }
  auto v = Pieces();
  for (int j = 0; j < 16; ++j) {
    EXPECT_GE(v[j]->xs, -24.5f);
    EXPECT_LE(v[j]->xs, -20.5f);
  }
}

TEST_F(BurstHurt, ShieldedPlayerIsNotHurt) {
  gametest::EffectLog sounds;
  run.lives = 3;
  run.lastlifetick = 5;
  auto p = Player(10, 20, 0.01f);
  HurtPlayer(p);
  EXPECT_EQ(run.lives, 3);
  EXPECT_EQ(p->shieldtick, 0.01f);
  EXPECT_EQ(p->dead, 0);
  EXPECT_EQ(run.lastlifetick, 5);
  EXPECT_TRUE(particles.Empty());
  EXPECT_TRUE(sounds.Played().empty());
}

TEST_F(BurstHurt, LifeLostShieldsWithOneRedBurst) {
  gametest::EffectLog sounds;
  run.lives = 2;
  auto p = Player(100, 200, -0.3f);  // the countdown's leftover counts as no shield
  Replay r(platform::RndSeed());
  HurtPlayer(p);
  EXPECT_EQ(run.lives, 1);
  EXPECT_EQ(p->shieldtick, 300.0f);
  EXPECT_EQ(p->dead, 0);
  EXPECT_EQ(run.lastlifetick, 0);
  EXPECT_EQ(sounds.Played(), (gametest::Sounds{13}));
  ASSERT_EQ(particles.Count(), 256);
  ExpectBurst(0, 68, 168, 255, 0, 0, 3, r);
}

TEST_F(BurstHurt, LastSpareLifeStartsTheBannerByScreenWidth) {
  const int widths[][3] = {{1280, 960, 160}, {1600, 900, 180}, {1440, 900, 170}};
  for (const auto& w : widths) {
    Screen(w[0], w[1]);
    particles.Clear();
    gametest::EffectLog sounds;
    run.lives = 1;
    run.lastlifetick = 33;  // a banner still showing restarts at full length
    auto p = Player(0, 0, 0);
    HurtPlayer(p);
    EXPECT_EQ(run.lives, 0);
    EXPECT_EQ(run.lastlifetick, w[2]);
    EXPECT_EQ(p->shieldtick, 300.0f);
    EXPECT_EQ(p->dead, 0);
    EXPECT_EQ(sounds.Played(), (gametest::Sounds{13, 22}));
    EXPECT_EQ(particles.Count(), 256);
  }
}

TEST_F(BurstHurt, EmptyPoolKillsInTwoRedRings) {
  gametest::EffectLog sounds;
  run.lives = 0;
  run.lastlifetick = 7;
  auto p = Player(100, 200, 0);
  Replay r(platform::RndSeed());
  HurtPlayer(p);
  EXPECT_EQ(p->dead, 2);
  EXPECT_EQ(run.lives, 0);
  EXPECT_EQ(run.lastlifetick, 7);
  EXPECT_EQ(sounds.Played(), (gametest::Sounds{16}));
  ASSERT_EQ(particles.Count(), 512);
  ExpectBurst(0, 68, 168, 255, 0, 0, 3, r);
  ExpectBurst(256, 68, 168, 255, 0, 0, 6, r);
  EXPECT_EQ(platform::RndSeed(), r.state());
}

TEST_F(BurstHurt, OnePoolServesHurtsInTheOrderTheyCome) {
  gametest::EffectLog sounds;
  run.lives = 1;
  auto first = Player(0, 0, 0, 1), second = Player(0, 0, 0, 2), shielded = Player(0, 0, 50, 3);
  HurtPlayer(first);
  HurtPlayer(shielded);
  HurtPlayer(second);
  EXPECT_EQ(first->dead, 0);
  EXPECT_EQ(first->shieldtick, 300.0f);
  EXPECT_EQ(shielded->dead, 0);
  EXPECT_EQ(second->dead, 2);
  EXPECT_EQ(run.lives, 0);
  EXPECT_EQ(sounds.Played(), (gametest::Sounds{13, 22, 16}));
  EXPECT_EQ(particles.Count(), 256 * 3);
}
