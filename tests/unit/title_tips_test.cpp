// The fifteen title tips as the game's loader fills them and the carousel
// shows them: each tip's picture (a power-up icon on its ball glow, or a
// baddie's figure) with its title and its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_fixture.h"
#include "game/game_assets.h"
#include "game/tables.h"
#include "game/title/title_state.h"

using namespace fwtest;

namespace {
class TitleTips : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    gfx.FakeImage("NMERaw.png", 640, 640);
    gfx.FakeImage("SphereB.png", 64, 64);
    // A machine far too slow for the engine test: it gives up at once.
    gfx.onFlip = [this] {
      clock.now += 1000;
      gfx.Clear();
    };
  }
  void TearDown() override {
    for (int n = 0; n < 100; ++n) game::MenuGfx[n] = game::MenuGfxU[n] = 0, game::MenuTxt[n].clear();
    game::menumost = 0;
    for (int* h : {&game::gfx, &game::gfxG, &game::gfx2, &game::gfx2G, &game::powers, &game::powersG, &game::sphere,
                   &game::sphereb, &game::spherebits, &game::arc, &game::theme, &game::bgtile, &game::gamelogo})
      *h = 0;
    FrameTest::TearDown();
  }
};
}  // namespace

TEST_F(TitleTips, FifteenTipsInOrder) {
  struct Tip { bool power; int frame; const char *title, *line; };
  const Tip tips[] = {
      {false, 0, "Bats are evil.", "All flappy and nasty."},
      {true, 0, "Fastforward", "Speeds up the game."},
      {false, 80, "A happy little fella.", "Smash him for bonuses."},
      {true, 1, "Slowdown", "Neo Voltrick"},
      {false, 10, "Ted hops on the spot", "and tries to get in your way."},
      {true, 2, "Shield", "Gives you a few seconds of protection."},
      {false, 20, "Squishers are slow.", "Hop on their heads."},
      {true, 3, "Extra Hops", "Lets you air-hop a little bit more."},
      {false, 30, "Wyvern can be sneaky.", "He slithers between floors."},
      {true, 4, "Low Gravity", "Makes everything a little more floaty."},
      {false, 40, "This Squid is angry.", "Act fast to defeat him."},
      {true, 6, "High Gravity", "Pulls everyone down."},
      {true, 5, "Balls", "Flings a multitude of balls around."},
      {true, 7, "Shrinkage", "Makes all enemy squashable."},
      {true, 9, "Wings", "This Red Ball gives you Wings."},
  };
  gfx.FakeImage("Pickup.png", 64 * 20, 64);
  game::LoadGame();
  ASSERT_EQ(game::menumost, 15);
  ASSERT_NE(game::gfx2, 0);
  ASSERT_NE(game::powers, 0);
  for (int n = 1; n <= 15; ++n) {
    const Tip& tip = tips[n - 1];
    game::TitleState t;
    t.tipnum = n;
    t.tipy = 0;  // resting
    gfx.Clear();
    game::DrawTitleTips(t);
    const auto images = gfx.Of(DrawRecord::Image);
    ASSERT_EQ(images.size(), tip.power ? 2u : 1u) << n;
    if (tip.power) {
      EXPECT_EQ(images[0].image, game::sphereb) << "the ball glow behind tip " << n;
    }
    EXPECT_EQ(images.back().image, tip.power ? game::powers : game::gfx2) << n;
    EXPECT_EQ(images.back().frame, tip.frame) << n;
    EXPECT_EQ(images.back().x, 1280 / 2 - 200 + 32) << "centred on the corner (440, 520)";
    EXPECT_EQ(images.back().y, 520 + 32);
    const auto texts = gfx.Of(DrawRecord::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, tip.title) << n;
    EXPECT_EQ(texts[1].text, tip.line) << n;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(texts[i].x, 1280 / 2 - 140);
      EXPECT_EQ(texts[i].y, i == 0 ? 524 : 552);
    }
  }
}

TEST_F(TitleTips, APowerTipKeepsItsGlowWhenItsIconSheetIsMissing) {
  // No "Pickup.png": the power tips hold handle 0, and still show their ball.
  game::LoadGame();
  ASSERT_EQ(game::powers, 0);
  ASSERT_NE(game::gfx2, 0);
  for (int n = 1; n <= 15; ++n) {
    game::TitleState t;
    t.tipnum = n;
    t.tipy = 0;
    gfx.Clear();
    game::DrawTitleTips(t);
    const auto images = gfx.Of(DrawRecord::Image);
    ASSERT_EQ(images.size(), 1u) << n;
    bool power = game::MenuGfx[n] == 0;
    EXPECT_EQ(images[0].image, power ? game::sphereb : game::gfx2) << n;
    EXPECT_FLOAT_EQ(images[0].alpha, power ? 0.6f : 1.0f) << "the power's colour at 0.6, tip " << n;
  }
}
