// The overlays drawn after the player pass: the first-level hint, the sliding
// "Level " banner with its boss line, the "Last Life" banner, the spike row of
// "Dedod-i-rezi" and the status line with the bonus count-down.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>

#include "framework/draw.h"
#include "game/passes/passes.h"
#include "game_screen_support.h"
#include "platform/graphics.h"

using namespace game;
using gametest::DrawRecord;

namespace {

const std::string kHint = "Paint the white floors to complete each level";

class Overlays : public gametest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    run = PlayRun{};
    layme = 0;
    bonuscount = 0;
  }
  void TearDown() override {
    fw::GameFlags = 0;
    gfx2 = gfx2G = 0;
    ScreenTest::TearDown();
  }
  void Pass() {
    LevelBanner();
    StatusLine();
  }
};

TEST_F(Overlays, HintOnLevelZeroOnlyOpaqueWhatTheLastPlayerLeft) {
  for (auto [w, h, x, y] : {std::tuple{1280, 960, 640, 520}, {1600, 900, 800, 490}, {1440, 900, 720, 490}}) {
    Screen(w, h);
    for (int level : {0, 1, 20}) {
      layme = level;
      fw::SetCol(10, 20, 30, 0.3f);
      fw::SetRot(45);
      fw::SetSize(3);
      fw::Blend(3);
      gfx->Clear();
      LevelBanner();
      const auto hint = Texts(kHint);
      ASSERT_EQ(hint.size(), level == 0 ? 1u : 0u) << level;
      EXPECT_TRUE(level != 0 || Texts().size() == 1u) << "no banner while the counter is 0";
      if (level != 0) continue;
      const DrawRecord& t = hint[0];
      EXPECT_EQ(AnchorX(t, 1), x);
      EXPECT_EQ(AnchorY(t, 1), y);
      EXPECT_EQ(t.image, FontOf(2, 3));
      EXPECT_EQ(t.r + t.g + t.b, 3 * 255);
      EXPECT_FLOAT_EQ(t.alpha, 1.0f);
      EXPECT_FLOAT_EQ(t.sx, 1.0f);
      EXPECT_FLOAT_EQ(t.rotation, 0.0f);
      EXPECT_EQ(t.blend, platform::GetBlend());
    }
  }
}

TEST_F(Overlays, LevelBannerSlidesSixteenAPassFromBeyondTheRightEdge) {
  for (auto [w, h, frames, first] : {std::tuple{1280, 960, 160, 2144}, {1440, 900, 170, 2304}, {1600, 900, 180, 2464}}) {
    Screen(w, h);
    layme = 1;
    run.levelbanner = w / 16 + 80;
    ASSERT_EQ(run.levelbanner, frames);
    for (int f = 1; f <= frames + 3; ++f) {
      gfx->Clear();
      LevelBanner();
      const auto banner = Texts("Level 1");
      if (f > frames) {
        EXPECT_TRUE(banner.empty()) << f;
        EXPECT_EQ(run.levelbanner, 0) << "never below 0";
        continue;
      }
      ASSERT_EQ(banner.size(), 1u) << f;
      EXPECT_EQ(AnchorX(banner[0], 1), first - 16 * (f - 1)) << f;
      EXPECT_EQ(AnchorY(banner[0], 1), h / 2);
      EXPECT_EQ(banner[0].image, FontOf(2, 8));
      EXPECT_FLOAT_EQ(banner[0].alpha, 0.4f);
      if (f == frames) {
        EXPECT_EQ(AnchorX(banner[0], 1), -400);
      }
    }
  }
}

TEST_F(Overlays, BannerLeavesFaintWhiteAndStepFourAndReadsTheLevelEveryPass) {
  layme = 4;
  run.levelbanner = 100;
  LevelBanner();
  EXPECT_EQ(platform::GetImageFont(), FontOf(2, 4));
  EXPECT_FLOAT_EQ(platform::GetAlpha(), 0.4f);
  layme = 5;  // a level laid out while the banner slides shows its number at once
  gfx->Clear();
  LevelBanner();
  EXPECT_EQ(Texts("Level 5").size(), 1u);
  EXPECT_EQ(run.levelbanner, 98);
}

TEST_F(Overlays, BossLineUnderTheBannerOnEveryFifthLevelButInVirariroza) {
  for (int flags : {0, 7, 8}) {
    for (int level = 0; level <= 20; ++level) {
      fw::GameFlags = flags;
      layme = level;
      run.levelbanner = 66;
      gfx->Clear();
      Pass();
      const auto boss = Texts("Boss Level");
      const bool want = level % 5 == 0 && flags != 7;
      ASSERT_EQ(boss.size(), want ? 1u : 0u) << flags << " " << level;
      EXPECT_EQ(Texts("Level " + std::to_string(level)).size(), 1u);
      if (!want) continue;
      EXPECT_EQ(AnchorX(boss[0], 1), 640) << "counter 65 centres it on the screen";
      EXPECT_EQ(AnchorY(boss[0], 1), 544);
      EXPECT_EQ(boss[0].image, FontOf(2, 4));
      EXPECT_FLOAT_EQ(boss[0].alpha, 0.4f);
      EXPECT_EQ(boss[0].r + boss[0].g + boss[0].b, 3 * 255);
    }
  }
  // The last banner pass (counter lowered to 0) still has its boss line; the next has none.
  layme = 10;
  fw::GameFlags = 0;
  run.levelbanner = 1;
  gfx->Clear();
  Pass();
  ASSERT_EQ(Texts("Boss Level").size(), 1u);
  EXPECT_EQ(AnchorX(Texts("Boss Level")[0], 1), -400);
  gfx->Clear();
  Pass();
  EXPECT_TRUE(Texts("Boss Level").empty());
}

TEST_F(Overlays, LastLifeBannerSlidesOverTheLevelBanner) {
  run.lastlifetick = 1280 / 16 + 80;
  run.levelbanner = 1280 / 16 + 80;
  layme = 2;
  for (int f = 1; f <= 161; ++f) {
    gfx->Clear();
    Pass();
    const auto last = Texts("Last Life");
    if (f == 161) {
      EXPECT_TRUE(last.empty());
      EXPECT_EQ(run.lastlifetick, 0);
      break;
    }
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(AnchorX(last[0], 1), 2144 - 16 * (f - 1));
    EXPECT_EQ(AnchorX(last[0], 1), AnchorX(Texts("Level 2")[0], 1)) << "started together, one centre";
    EXPECT_EQ(AnchorY(last[0], 1), 480);
    EXPECT_EQ(last[0].image, FontOf(2, 8));
    EXPECT_FLOAT_EQ(last[0].alpha, 0.4f);
    const auto all = Texts();
    size_t level = 0, lastlife = 0;
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i].text == "Level 2") level = i;
      if (all[i].text == "Last Life") lastlife = i;
    }
    EXPECT_LT(level, lastlife) << "Last Life over the level banner";
  }
}

TEST_F(Overlays, SpikeRowOnlyInDedodIRezi) {
  gfx->FakeImage("NMERaw.png", 640, 640);
  gfx->FakeImage("NMEGlow.png", 640, 640);
  platform::AutoMidHandle(true);
  gfx2 = platform::LoadAnimImage("NMERaw.png", 64, 64, 0, 100);
  gfx2G = platform::LoadAnimImage("NMEGlow.png", 64, 64, 0, 100);
  for (auto [w, h, spikes] : {std::tuple{1280, 960, 22}, {1440, 900, 24}, {1600, 900, 27}}) {
    Screen(w, h);
    for (int flags : {0, 8}) {
      fw::GameFlags = flags;
      run.lastlifetick = 10;  // a faint banner before the row does not fade it
      fw::DrawCount[1] = fw::DrawCount[2] = 0;
      gfx->Clear();
      StatusLine();
      const auto images = gfx->Of(DrawRecord::Image);
      if (flags != 8) {
        EXPECT_TRUE(images.empty());
        continue;
      }
      ASSERT_EQ(images.size(), 2u * spikes) << w;
      for (int i = 0; i < spikes; ++i) {
        const DrawRecord& spike = images[2 * i];
        const DrawRecord& glow = images[2 * i + 1];
        EXPECT_EQ(spike.image, gfx2);
        EXPECT_EQ(glow.image, gfx2G);
        EXPECT_EQ(spike.frame, 91);
        EXPECT_EQ(glow.frame, 91);
        EXPECT_FLOAT_EQ(spike.cx, 64.0f * i + 32) << i;  // top-left at (64 i, JScrh - 64)
        EXPECT_FLOAT_EQ(spike.cy, h - 32.0f);
        EXPECT_FLOAT_EQ(spike.alpha, 1.0f);
        EXPECT_FLOAT_EQ(glow.alpha, 0.25f);
        EXPECT_NE(glow.blend, spike.blend) << "the glow is additive";
      }
    }
  }
}

TEST_F(Overlays, StatusLineTextsAnchorsAndColours) {
  struct Case {
    int w, h, lives, bonus, payout, level;
  } cases[] = {{1280, 960, 3, 1920, 0, 0}, {1440, 900, 0, 0, 2150, 7}, {1600, 900, 13, 9600, 1, 20}};
  for (const Case& c : cases) {
    Screen(c.w, c.h);
    run.lives = c.lives;
    bonuscount = c.bonus;
    run.payout = c.payout;
    layme = c.level;
    gfx->Clear();
    StatusLine();
    const int y = c.h - 34;
    const DrawRecord lives = TextStarting("Lives : ");
    const DrawRecord bonus = TextStarting("Bonus : ");
    const DrawRecord level = TextStarting("Level : ");
    EXPECT_EQ(lives.text, "Lives : " + std::to_string(c.lives));
    char digits[16];
    std::snprintf(digits, sizeof digits, "%010d", c.bonus);
    EXPECT_EQ(bonus.text, std::string("Bonus : ") + digits);
    EXPECT_EQ(level.text, "Level : " + std::to_string(c.level));
    EXPECT_EQ(AnchorX(lives, 1), c.w / 4);
    EXPECT_EQ(AnchorX(bonus, 1), c.w * 3 / 4);
    EXPECT_EQ(AnchorX(level, 1), c.w / 2);
    for (const DrawRecord& t : {lives, bonus, level}) {
      EXPECT_EQ(static_cast<int>(t.y), y) << "top edge on JScrh - 34";
      EXPECT_EQ(t.image, FontOf(1, 4));
      EXPECT_FLOAT_EQ(t.alpha, 1.0f);
    }
    EXPECT_EQ(std::tuple(lives.r, lives.g, lives.b), std::tuple(0, 180, 255));
    EXPECT_EQ(std::tuple(bonus.r, bonus.g, bonus.b), std::tuple(0, 180, 255));
    EXPECT_EQ(std::tuple(level.r, level.g, level.b), std::tuple(0, 255, 0));
    const auto collected = Texts();
    bool shown = false;
    for (const DrawRecord& t : collected) {
      if (t.text.rfind("Collected Bonus : ", 0) != 0) continue;
      shown = true;
      std::snprintf(digits, sizeof digits, "%010d", c.payout);
      EXPECT_EQ(t.text, std::string("Collected Bonus : ") + digits);
      EXPECT_EQ(AnchorX(t, 1), c.w * 3 / 4);
      EXPECT_EQ(static_cast<int>(t.y), c.h - 64);
      EXPECT_EQ(std::tuple(t.r, t.g, t.b), std::tuple(255, 255, 0));
    }
    EXPECT_EQ(shown, c.payout > 0);
  }
}

TEST_F(Overlays, BonusShownThenCountedDownToZero) {
  bonuscount = 2;
  const char* want[] = {"Bonus : 0000000002", "Bonus : 0000000001", "Bonus : 0000000000", "Bonus : 0000000000"};
  for (const char* w : want) {
    gfx->Clear();
    StatusLine();
    EXPECT_EQ(TextStarting("Bonus : ").text, w);
  }
  EXPECT_EQ(bonuscount, 0);
}

TEST_F(Overlays, StatusLineDrawsOpaqueAfterTheFaintBanners) {
  run.levelbanner = 50;
  run.lastlifetick = 50;
  layme = 5;
  Pass();
  int r, g, b;
  platform::GetColor(r, g, b);
  EXPECT_EQ(std::tuple(r, g, b), std::tuple(0, 255, 0));
  EXPECT_FLOAT_EQ(platform::GetAlpha(), 1.0f);
  EXPECT_EQ(platform::GetImageFont(), FontOf(1, 4)) << "the score row draws in it";
  EXPECT_FLOAT_EQ(TextStarting("Lives : ").alpha, 1.0f);
}

}  // namespace
