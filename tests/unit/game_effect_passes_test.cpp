// The particle pass and the after-image pass: motion, fall and drag of red
// pieces, fading and growth in single precision (lifetimes in passes), spin
// draws, screen bounds, removal during the walk, draw state and budget.
#include <gtest/gtest.h>

#include <cmath>

#include "game/makers.h"
#include "game/passes/passes.h"
#include "game_sphere_support.h"

using namespace game;
using gametest::Replay;
using platform::testing::DrawRecord;

namespace {
class EffectPasses : public gametest::SphereTest {
 protected:
  static std::shared_ptr<icle> Piece(float x, float y, float xs, float ys, int r = 80, int g = 180, int b = 255) {
    auto p = std::make_shared<icle>();
    p->x = x;
    p->y = y;
    p->xs = xs;
    p->ys = ys;
    p->r = r;
    p->g = g;
    p->b = b;
    p->s = 2;
    p->alp = 1;
    p->img = sphereb;
    particles.AddLast(p);
    return p;
  }
  static std::shared_ptr<ur> After(int x, int y) {
    blurme(sphereb, x, y, 0, 10, 20, 30);
    return bl;
  }
  // Passes until the list is empty (at most `limit`).
  template <class Pass, class L>
  static int Lifetime(Pass pass, const L& list, int limit = 5000) {
    int n = 0;
    while (!list.Empty() && n < limit) {
      pass();
      ++n;
    }
    return n;
  }
};
}  // namespace

// The worked example of a red piece whose first spin draw gives 3.
TEST_F(EffectPasses, RedPieceFallsSlowsAndTurns) {
  int seed = 1;
  while (Replay::FromSeed(seed).Rand(-4, 4) != 3) ++seed;
  platform::SeedRnd(seed);
  auto p = Piece(100, 200, 2.5f, -3.5f, 255, 0, 0);
  struct Row {
    float s, alpha, rot;
    int dx, dy;
    float x, y, xs, ys;
  } rows[] = {{2, 1, 0, 101, 197, 101.75f, 197.55f, 2.4f, -3},
              {2.02f, 0.99f, 6, 103, 195, 103.43f, 195.45f, 2.304f, -2.5f},
              {2.04f, 0.98f, 12, 105, 193, 105.0428f, 193.7f, 2.2118f, -2}};
  for (const Row& w : rows) {
    gfx->Clear();
    UpdateParticles();
    const auto d = DrawsOf(sphereb);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_NEAR(d[0].sx, w.s, 1e-5);
    EXPECT_NEAR(d[0].alpha, w.alpha, 1e-5);
    EXPECT_FLOAT_EQ(d[0].rotation, w.rot);
    EXPECT_EQ(d[0].r, 255);
    EXPECT_EQ(d[0].blend, platform::LIGHTBLEND);
    EXPECT_NEAR(d[0].cx - d[0].w * d[0].sx / 2, w.dx, 1e-3) << "top-left at the truncated position";
    EXPECT_NEAR(d[0].cy - d[0].h * d[0].sy / 2, w.dy, 1e-3);
    EXPECT_NEAR(p->x, w.x, 1e-3);
    EXPECT_NEAR(p->y, w.y, 1e-3);
    EXPECT_NEAR(p->xs, w.xs, 1e-4);
    EXPECT_NEAR(p->ys, w.ys, 1e-4);
  }
  EXPECT_EQ(p->rotgo, 3.0f);
  EXPECT_EQ(platform::GetBlend(), platform::ALPHABLEND) << "the pass closes with alpha blending";
}

TEST_F(EffectPasses, OnlyExactRedFalls) {
  for (int g : {0, 1}) {
    ClearAll();
    auto p = Piece(500, 500, 1, 1, 255, g, 0);
    UpdateParticles();
    EXPECT_EQ(p->ys, g == 0 ? 1.5f : 1.0f);
    EXPECT_EQ(p->xs, g == 0 ? 0.96f : 1.0f);
  }
}

TEST_F(EffectPasses, PieceLivesByGameSpeedAndScaleStopsAtThree) {
  struct Case {
    float speed;
    int passes;
  } cases[] = {{0.7f, 101}, {0.1f, 250}, {1.5f, 56}};
  for (const Case& c : cases) {
    fw::gamespeed = c.speed;
    auto p = Piece(500, 500, 0, 0);
    EXPECT_EQ(Lifetime(UpdateParticles, particles), c.passes) << c.speed;
  }
  fw::gamespeed = 0.7f;
  auto p = Piece(500, 500, 0, 0);
  for (int i = 0; i < 50; ++i) UpdateParticles();
  EXPECT_FLOAT_EQ(p->s, 2.99999905f);
  UpdateParticles();
  EXPECT_EQ(p->s, 3.0f);
}

TEST_F(EffectPasses, PiecesLeaveOnlyBeyondTheBounds) {
  struct Case {
    float x, y;
    bool leaves;
  } cases[] = {{-32, 100, false},     {1312, 100, false},   {100, -32, false},     {100, 992, false}, {-32.5f, 100, true},
               {1312.01f, 100, true}, {100, -32.01f, true}, {100, 992.01f, true}};
  for (const Case& c : cases) {
    ClearAll();
    Piece(c.x, c.y, 0, 0);
    UpdateParticles();
    EXPECT_EQ(particles.Empty(), c.leaves) << c.x << "," << c.y;
  }
  Screen(1600, 900);
  ClearAll();
  Piece(1632, 932, 0, 0);
  Piece(1632.1f, 500, 0, 0);
  Piece(500, 932.1f, 0, 0);
  UpdateParticles();
  EXPECT_EQ(particles.Count(), 1);
}

// One spin draw for each piece still without a spin, removed pieces included.
TEST_F(EffectPasses, SpinDrawsAndRemovalKeepTheWalk) {
  platform::SeedRnd(777);
  Replay r = Replay::FromSeed(777);
  auto a = Piece(-100, 100, 0, 0);  // leaves at once
  auto b = Piece(100, 100, 0, 0);
  b->rotgo = 2;                     // has its spin: no draw
  auto c = Piece(-100, 100, 0, 0);
  auto d = Piece(2000, 100, 0, 0);
  const int da = r.Rand(-4, 4);
  const int dc = r.Rand(-4, 4);
  const int dd = r.Rand(-4, 4);
  UpdateParticles();
  EXPECT_EQ(platform::RndSeed(), r.state());
  EXPECT_EQ(a->rotgo, float(da));
  EXPECT_EQ(c->rotgo, float(dc));
  EXPECT_EQ(d->rotgo, float(dd));
  ASSERT_EQ(particles.Count(), 1);
  EXPECT_EQ(particles.First(), b);
  EXPECT_EQ(b->rot, 4.0f);
  EXPECT_EQ(int(gfx->Of(DrawRecord::Image).size()), 4) << "each drawn before it left";
}

TEST_F(EffectPasses, SpentBudgetStillAgesEveryPiece) {
  fw::DrawCount[3] = fw::DrawMax[3];
  auto p = Piece(500, 500, 1, 0);
  UpdateParticles();
  EXPECT_TRUE(gfx->Of(DrawRecord::Image).empty());
  EXPECT_NEAR(p->x, 500.7f, 1e-4);
  EXPECT_NEAR(p->alp, 0.99f, 1e-6);
}

TEST_F(EffectPasses, EmptyPassesDrawAndDrawNothing) {
  platform::SeedRnd(4321);
  fw::SetCol(1, 2, 3, 0.5f);
  UpdateParticles();
  UpdateBlurs();
  EXPECT_EQ(platform::RndSeed(), Replay::FromSeed(4321).state());
  EXPECT_TRUE(gfx->Of(DrawRecord::Image).empty());
  EXPECT_EQ(platform::GetBlend(), platform::ALPHABLEND);
  EXPECT_FLOAT_EQ(platform::GetAlpha(), 1.0f);
}

TEST_F(EffectPasses, AfterImageRisesSwellsAndFades) {
  platform::SeedRnd(55);
  Replay r = Replay::FromSeed(55);
  auto u = After(100, 480);
  UpdateBlurs();
  const double rise = r.Rnd(double(0.1f), double(0.3f));
  EXPECT_EQ(platform::RndSeed(), r.state());
  EXPECT_FLOAT_EQ(u->y, 479.93f);
  EXPECT_FLOAT_EQ(u->s, 1.035f);
  EXPECT_FLOAT_EQ(u->alp, 0.993f);
  EXPECT_FLOAT_EQ(u->ys, float(double(0.2f) + rise * double(0.7f)));
  const auto d = DrawsOf(sphereb);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NEAR(d[0].alpha, 0.331f, 1e-6);
  EXPECT_EQ(d[0].r, 10);
  EXPECT_EQ(d[0].b, 30);
  EXPECT_EQ(d[0].blend, platform::LIGHTBLEND);
  EXPECT_FLOAT_EQ(d[0].cx - d[0].w * d[0].sx / 2, 66.0f);
  EXPECT_FLOAT_EQ(d[0].cy - d[0].h * d[0].sy / 2, 446.0f);
  EXPECT_EQ(platform::GetBlend(), platform::ALPHABLEND);
  float sx, sy;
  platform::GetScale(sx, sy);
  EXPECT_EQ(sx, 1.0f) << "the pass ends reset";
}

TEST_F(EffectPasses, AfterImageLivesByGameSpeed) {
  struct Case {
    float speed;
    int passes;
  } cases[] = {{0.7f, 143}, {1.5f, 67}, {0.1f, 1001}, {1.0f, 101}};
  for (const Case& c : cases) {
    fw::gamespeed = c.speed;
    auto u = After(100, 5000);  // far below: only the fade can end it
    EXPECT_EQ(Lifetime(UpdateBlurs, blurs), c.passes) << c.speed;
    EXPECT_EQ(u->s, 6.0f) << "the cap holds by the last pass";
  }
}

TEST_F(EffectPasses, AfterImageBoundsAreStrict) {
  struct Case {
    float y, alp;
    bool leaves;
  } cases[] = {{-128, 0.5f, false}, {-128.01f, 0.5f, true}, {300, 0, false}, {300, -0.0001f, true}};
  fw::gamespeed = 0.0f;  // hold the values still for the test
  for (const Case& c : cases) {
    ClearAll();
    auto u = After(100, 0);
    u->y = c.y;
    u->alp = c.alp;
    UpdateBlurs();
    EXPECT_EQ(blurs.Empty(), c.leaves) << c.y << " " << c.alp;
  }
}

TEST_F(EffectPasses, NeighboursRemovedInOnePassLeaveTheRestInOrder) {
  auto a = After(100, -200);
  auto b = After(100, 400);
  auto c = After(100, -300);
  auto d = After(100, -250);
  UpdateBlurs();
  ASSERT_EQ(blurs.Count(), 1);
  EXPECT_EQ(blurs.First(), b);
  EXPECT_EQ(int(DrawsOf(sphereb).size()), 4);
  (void)a, (void)c, (void)d;
}
