// How the ball pass draws spheres, on the recording drawing layer: ball looks
// by state, the level-0 hints, and tokens and power-ups with their edge drift,
// turning icon, pulse and halo.
#include <gtest/gtest.h>

#include <cmath>

#include "game/makers.h"
#include "game/passes/sphere_steps.h"
#include "game_sphere_support.h"
#include "platform/text.h"

using namespace game;
using platform::testing::DrawRecord;

namespace {
class SphereLook : public gametest::SphereTest {};
}  // namespace

TEST_F(SphereLook, BallColourAlphaAndPlaceByState) {
  struct Case {
    int heavy, heavy2;
    float life;
    int r, g, b;
    float alpha;
  } cases[] = {{0, 0, 0, 255, 255, 255, 0.9f},  {1, 0, 0, 0, 180, 0, 1.0f},     {0, 0, 30, 255, 255, 255, 0.5f},
               {0, 0, 57, 255, 255, 255, 0.95f}, {0, 0, 60, 255, 255, 255, 0.9f}, {1, 0, 30, 0, 180, 0, 0.5f},
               {2, 45, 0, 255, 90, 0, 1.0f}};
  for (const Case& c : cases) {
    gfx->Clear();
    fw::SetCol(10, 20, 30, 0.1f);
    auto s = Loose(kThrownBall, 640, 480);
    s->heavy = c.heavy;
    s->heavy2 = c.heavy2;
    s->life = c.life;
    DrawBall(s);
    const auto d = DrawsOf(sphere);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].r, c.r);
    EXPECT_EQ(d[0].g, c.g);
    EXPECT_EQ(d[0].b, c.b);
    EXPECT_FLOAT_EQ(d[0].alpha, c.alpha) << c.life;
    EXPECT_FLOAT_EQ(d[0].sx, 0.75f);
    EXPECT_FLOAT_EQ(d[0].cx, 640.0f);  // 48 px across, centred on the ball
    EXPECT_FLOAT_EQ(d[0].cy, 480.0f);
    EXPECT_EQ(d[0].blend, platform::ALPHABLEND);
  }
}

// A chargeable ball wears its red glow over the sprite, from the same corner.
TEST_F(SphereLook, ChargeableBallGetsItsRedGlowSecond) {
  auto s = Loose(kCarriedBall, 640, 480);
  s->heavy = 2;
  DrawBall(s);
  const auto all = gfx->Of(DrawRecord::Image);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].image, sphere);
  EXPECT_EQ(all[1].image, sphereb);
  EXPECT_EQ(all[1].r, 255);
  EXPECT_EQ(all[1].g, 0);
  EXPECT_FLOAT_EQ(all[1].alpha, 0.5f);
  EXPECT_FLOAT_EQ(all[1].sx, 0.79f);
  EXPECT_NEAR(all[1].cx, 641.28f, 1e-3);
  fw::DrawCount[3] = fw::DrawMax[3] - 1;
  gfx->Clear();
  DrawBall(s);
  ASSERT_EQ(gfx->Of(DrawRecord::Image).size(), 1u);
  EXPECT_EQ(gfx->Of(DrawRecord::Image)[0].image, sphere) << "one draw left: only the sprite";
}

TEST_F(SphereLook, GreenBallLosesItsLiftPlainBallKeepsIt) {
  struct Case {
    int heavy;
    float ys, after;
  } cases[] = {{1, -16, 0}, {1, 0, 0}, {1, 5, 5}, {0, -16, -16}, {2, -4, -4}};
  for (const Case& c : cases) {
    auto s = Loose(kThrownBall, 640, 480);
    s->heavy = c.heavy;
    s->ys = c.ys;
    DrawBall(s);
    EXPECT_EQ(s->ys, c.after) << c.heavy << " " << c.ys;
  }
}

TEST_F(SphereLook, LevelZeroHintsAtLyingAndCarriedBallsOnly) {
  struct Case {
    int level, t;
    const char* text;
  } cases[] = {{0, kLyingBall, "Collect a Ball"}, {0, kCarriedBall, "Throw it at a Baddie"},
               {0, kThrownBall, nullptr},         {0, 11, nullptr},
               {0, 21, nullptr},                  {1, kLyingBall, nullptr},
               {20, kCarriedBall, nullptr}};
  for (const Case& c : cases) {
    layme = c.level;
    gfx->Clear();
    fw::SetSize(0.75f);
    fw::SetCol(255, 255, 255, 0.9f);
    BallCaptions(Loose(c.t, 640, 480));
    const auto texts = gfx->Of(DrawRecord::Text);
    if (!c.text) {
      EXPECT_TRUE(texts.empty()) << c.level << " " << c.t;
      continue;
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.text);
    // Centred on (x + 24, y - 42) by the unscaled measures, halves truncated.
    EXPECT_FLOAT_EQ(texts[0].x, float(664 - int(texts[0].w) / 2));
    EXPECT_FLOAT_EQ(texts[0].y, float(438 - int(texts[0].h) / 2));
    EXPECT_FLOAT_EQ(texts[0].sx, 0.75f) << "in the state its ball left";
    EXPECT_FLOAT_EQ(texts[0].alpha, 0.9f);
  }
}

TEST_F(SphereLook, TokensAndPowerUpsDriftBackFromTopAndSides) {
  struct Case {
    int x, y, wx, wy;
  } cases[] = {{300, -40, 300, 0}, {300, 63, 300, 64}, {300, 64, 300, 64},  {63, 300, 64, 300},
               {64, 300, 64, 300}, {1216, 300, 1216, 300}, {1217, 300, 1216, 300}, {10, 10, 11, 11},
               {300, 2000, 300, 2000}};
  for (int t : {11, 25}) {
    for (const Case& c : cases) {
      auto s = Loose(t, c.x, c.y);
      DrawToken(s);
      DrawPowerUp(s);
      EXPECT_EQ(s->x, c.wx) << t << ": " << c.x << "," << c.y;
      EXPECT_EQ(s->y, c.wy) << t << ": " << c.x << "," << c.y;
    }
  }
}

TEST_F(SphereLook, TokenTurnsAndGlowsOverItsBaddiesFirstFrame) {
  const int frames[] = {0, 10, 0, 30, 40};
  const int kinds[] = {11, 12, 0, 14, 15};
  for (int i : {0, 1, 3, 4}) {
    gfx->Clear();
    fw::SetSize(0.75f);
    fw::SetCol(10, 10, 10, 0.2f);
    auto s = Loose(kinds[i], 100, 200);
    s->rot = 40;
    DrawToken(s);
    EXPECT_EQ(s->rot, 42);
    const auto icon = DrawsOf(gfx2);
    const auto glow = DrawsOf(gfx2G);
    ASSERT_EQ(icon.size(), 1u);
    ASSERT_EQ(glow.size(), 1u);
    EXPECT_EQ(icon[0].frame, frames[i]);
    EXPECT_EQ(glow[0].frame, frames[i]);
    EXPECT_FLOAT_EQ(icon[0].rotation, 40.0f) << "drawn at the angle before the turn";
    EXPECT_FLOAT_EQ(icon[0].sx, 1.0f);
    EXPECT_FLOAT_EQ(icon[0].alpha, 1.0f);
    EXPECT_EQ(icon[0].r + icon[0].g + icon[0].b, 3 * 255);
    EXPECT_FLOAT_EQ(icon[0].cx, 100.0f);
    EXPECT_FLOAT_EQ(icon[0].cy, 200.0f);
    EXPECT_FLOAT_EQ(glow[0].alpha, 0.5f);
    EXPECT_EQ(glow[0].blend, platform::LIGHTBLEND);
    const auto halo = DrawsOf(sphereb);
    ASSERT_EQ(halo.size(), 1u);
    EXPECT_EQ(halo[0].g, 255);
    EXPECT_EQ(halo[0].r, 0);
    EXPECT_FLOAT_EQ(halo[0].alpha, 0.5f);
    EXPECT_FLOAT_EQ(halo[0].rotation, 0.0f);
    EXPECT_EQ(halo[0].blend, platform::ALPHABLEND);
  }
}

TEST_F(SphereLook, HaloPulsesOverEightyOnePasses) {
  struct Case {
    int x, pulse, after;
    float c;
    int left;
  } cases[] = {// x before the edge drift's step; 19 and 37 are drawn from 20 and 38
               {100, 79, 80, 0.9192533493041992f, 70}, {100, 80, 0, 1.2000000476837158f, 61},
               {19, 80, 0, 1.2000000476837158f, -18}, {37, 0, 1, 1.2000000476837158f, 0},
               {100, 39, 40, 1.1276311874389648f, 63}, {100, 60, 61, 1.0392305850982666f, 66}};
  for (const Case& c : cases) {
    gfx->Clear();
    auto s = Loose(11, c.x, 200);
    s->pulse = c.pulse;
    DrawToken(s);
    EXPECT_EQ(s->pulse, c.after);
    const auto halo = DrawsOf(sphereb);
    ASSERT_EQ(halo.size(), 1u);
    EXPECT_FLOAT_EQ(halo[0].sx, c.c) << c.pulse;
    EXPECT_FLOAT_EQ(halo[0].cx, float(c.left + 32.0 * double(c.c))) << c.x << " " << c.pulse;
  }
}

TEST_F(SphereLook, PowerUpIsUprightInItsKindsColour) {
  for (int kind = 1; kind <= 10; ++kind) {
    gfx->Clear();
    fw::SetRot(33);
    auto s = Loose(20 + kind, 300, 300);
    s->rot = 17;
    DrawPowerUp(s);
    EXPECT_EQ(s->rot, 17) << "a power-up's rot is never touched";
    const auto icons = DrawsOf(powers);
    ASSERT_EQ(icons.size(), 2u);  // icon, then its glow (the same sheet here)
    EXPECT_EQ(icons[0].frame, kind - 1);
    EXPECT_FLOAT_EQ(icons[0].rotation, 0.0f);
    const auto halo = DrawsOf(sphereb);
    ASSERT_EQ(halo.size(), 1u);
    BallCol(kind);
    int r, g, b;
    platform::GetColor(r, g, b);
    EXPECT_EQ(halo[0].r, r);
    EXPECT_EQ(halo[0].g, g);
    EXPECT_EQ(halo[0].b, b);
    EXPECT_FLOAT_EQ(halo[0].alpha, 0.6f);
  }
  gfx->Clear();
  DrawToken(Loose(25, 300, 300));
  DrawPowerUp(Loose(12, 300, 300));
  EXPECT_TRUE(gfx->Of(DrawRecord::Image).empty()) << "each block keeps to its own range";
}

TEST_F(SphereLook, SpentBudgetsSkipOnlyTheirOwnDraw) {
  fw::DrawCount[1] = fw::DrawMax[1];
  auto s = Loose(11, 300, 300);
  DrawToken(s);
  EXPECT_TRUE(DrawsOf(gfx2).empty());
  EXPECT_EQ(DrawsOf(gfx2G).size(), 1u);
  EXPECT_EQ(DrawsOf(sphereb).size(), 1u);
  EXPECT_EQ(s->rot, 2);
  EXPECT_EQ(s->pulse, 1);
  fw::DrawCount[1] = 0;
  fw::DrawCount[2] = fw::DrawMax[2];
  fw::DrawCount[3] = fw::DrawMax[3];
  gfx->Clear();
  DrawToken(s);
  EXPECT_EQ(DrawsOf(gfx2).size(), 1u);
  EXPECT_TRUE(DrawsOf(gfx2G).empty());
  EXPECT_TRUE(DrawsOf(sphereb).empty());
  EXPECT_EQ(s->rot, 4);
  EXPECT_EQ(s->pulse, 2);
}
