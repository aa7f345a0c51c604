// What the game's own stages draw, on the recording drawing layer: the
// backdrop of the frame head, the power-up halo colours and the closing
// "Game Over" banner with its 150 jitter draws.
#include <gtest/gtest.h>

#include "framework/draw.h"
#include "game/makers.h"
#include "game/passes/passes.h"
#include "game/play_game.h"
#include "game_support.h"
#include "platform/graphics.h"
#include "platform/testing/recording_graphics.h"

using namespace game;
using gametest::Replay;
using platform::testing::DrawRecord;

namespace {
class GameDraw : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    gfx = &platform::testing::UseRecordingGraphics();
    fw::Options[7] = 0;
  }
  platform::testing::RecordingGraphics* gfx = nullptr;
};
}  // namespace

TEST_F(GameDraw, BackdropTurnsAndTakesTheGravityTint) {
  gfx->FakeImage("bgtiles.png", 512, 512);
  platform::AutoMidHandle(true);
  bgtile = platform::LoadImage("bgtiles.png");
  ASSERT_NE(bgtile, 0);
  run.bgangle = 0;
  struct Case {
    int tick, r, g, b;
    float angle;  // drawn angle
  } cases[] = {{0, 255, 255, 255, 0.02f}, {5, 255, 0, 255, 0.02f + 0.02f}, {-5, 0, 255, 0, 0.04f + 0.05f + 0.02f}};
  for (const Case& c : cases) {
    GravityTick = c.tick;
    gfx->Clear();
    FrameHead();
    const auto images = gfx->Of(DrawRecord::Image);
    ASSERT_EQ(images.size(), 1u);
    const DrawRecord& d = images[0];
    EXPECT_EQ(d.image, bgtile);
    EXPECT_EQ(d.r, c.r);
    EXPECT_EQ(d.g, c.g);
    EXPECT_EQ(d.b, c.b);
    EXPECT_FLOAT_EQ(d.alpha, 0.5f);
    EXPECT_FLOAT_EQ(d.sx, 4.0f);
    EXPECT_FLOAT_EQ(d.sy, 4.0f);
    EXPECT_FLOAT_EQ(d.rotation, c.angle);
    EXPECT_FLOAT_EQ(d.cx, 640.0f);  // a 512-pixel image centred on the screen
    EXPECT_FLOAT_EQ(d.cy, 480.0f);
    EXPECT_EQ(gfx->Of(DrawRecord::Cls).size(), 1u);
  }
  int r, g, b;
  platform::GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 3 * 255) << "the head leaves the drawing state reset";
  bgtile = 0;
}

TEST_F(GameDraw, HaloColoursByPowerKind) {
  const int want[11][3] = {{},           {255, 80, 80},  {80, 255, 80}, {80, 80, 255},
                           {255, 125, 80}, {80, 255, 80}, {80, 125, 255}, {255, 80, 80},
                           {128, 80, 255}, {255, 180, 255}, {255, 80, 80}};
  for (int k = 1; k <= 10; ++k) {
    fw::SetCol(1, 2, 3, 1);
    BallCol(k);
    int r, g, b;
    platform::GetColor(r, g, b);
    EXPECT_EQ(r, want[k][0]) << k;
    EXPECT_EQ(g, want[k][1]) << k;
    EXPECT_EQ(b, want[k][2]) << k;
    EXPECT_FLOAT_EQ(platform::GetAlpha(), 0.6f);
  }
  for (int k : {0, 11, -1, 28}) {
    fw::SetCol(1, 2, 3, 0.25f);
    BallCol(k);
    int r, g, b;
    platform::GetColor(r, g, b);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(b, 3);
    EXPECT_FLOAT_EQ(platform::GetAlpha(), 0.25f) << k;
  }
}

TEST_F(GameDraw, GameOverBannerCopiesAndJitterOrder) {
  for (auto [w, h, jitter] : {std::tuple{1280, 960, 4}, {1600, 900, 0}, {1440, 900, 9}}) {
    Screen(w, h);
    gfx->Clear();
    platform::SeedRnd(606);
    Replay r = Replay::FromSeed(606);
    DrawGameOverBanner(jitter);
    const auto texts = gfx->Of(DrawRecord::Text);
    ASSERT_EQ(texts.size(), 75u);
    int i = 0;
    const int reach[3] = {3, 2, 0};
    const int col[3][3] = {{255, 255, 255}, {8, 8, 8}, {255, 0, 0}};
    for (int layer = 0; layer < 3; ++layer) {
      for (int dx = -reach[layer]; dx <= reach[layer]; ++dx) {
        for (int dy = -reach[layer]; dy <= reach[layer]; ++dy) {
          const int jy = r.Rand(-jitter, jitter);
          const int jx = r.Rand(-jitter, jitter);
          const DrawRecord& t = texts[i++];
          EXPECT_EQ(t.text, "Game Over");
          EXPECT_EQ(t.r, col[layer][0]);
          EXPECT_EQ(t.g, col[layer][1]);
          EXPECT_FLOAT_EQ(t.alpha, 1.0f);
          // Centred both ways on the jittered point.
          EXPECT_NEAR(t.cx, w / 2 + dx + jx, 1.0) << layer << " " << dx << " " << dy;
          EXPECT_NEAR(t.cy, h / 2 + dy + jy, 1.0);
        }
      }
    }
    EXPECT_EQ(platform::RndSeed(), r.state()) << "150 draws";
  }
}
