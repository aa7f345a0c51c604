// The textures alive before and after the screens that reload every asset or
// run for long: an options-panel round with "Apply", display changes and the
// title with its tips carousel, with the shipped fonts and the game's sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "frame_fixture.h"
#include "framework/display.h"
#include "framework/options_panel.h"
#include "game/game_assets.h"
#include "game/tables.h"
#include "game/title/title_loop.h"
#include "platform/graphics_registry.h"

using namespace fw;
using namespace fwtest;
namespace fs = std::filesystem;

namespace {

class TextureCount : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    for (const auto& e : fs::directory_iterator(fs::path(ASSET_DATA_DIR) / "Common"))
      if (e.path().extension() == ".ttf")
        fs::copy_file(e.path(), folder.Files() / "Common" / e.path().filename());
    gfx.FakeImage("badges.png", 256, 256);
    for (const char* sheet : {"PlatRaw.png", "PlatGlow.png", "NMERaw.png", "NMEGlow.png"})
      gfx.FakeImage(sheet, 640, 640);
    gfx.FakeImage("Pickup.png", 1280, 64);
    gfx.FakeImage("PickupGlow.png", 1280, 64);
    gfx.FakeImage("Sphere.png", 64, 64);
    gfx.FakeImage("SphereB.png", 64, 64);
    gfx.FakeImage("arc.png", 1280, 1280);
    gfx.FakeImage("bgtiles.png", 64, 64);
    gfx.FakeImage("VoltrickLogo.png", 512, 256);
    // A machine far too slow for the engine test: it gives up at once.
    gfx.onFlip = [this] {
      clock.now += 1000;
      gfx.Clear();
    };
    LoadGame = game::LoadGame;
    FirstRun = 0, MostResses = 0;
    ChangeRes();  // as start-up opens the display
  }
  void TearDown() override {
    LoadGame = nullptr;
    FirstRun = 0, MostResses = 0;
    MyName = "Player";
    for (int n = 0; n < 100; ++n) game::MenuGfx[n] = game::MenuGfxU[n] = 0, game::MenuTxt[n].clear();
    game::menumost = 0;
    FrameTest::TearDown();
  }
  // The display at this size, as "Apply" asks for it.
  void Display(int w, int h) {
    Options[5] = w, Options[6] = h;
    ChangeRes();
    ASSERT_EQ(std::pair(MyScrw, MyScrh), std::pair(w, h));
  }
  // The textures of the fonts in the Font and Fontb slots.
  static std::set<int> FontTextures() {
    std::set<int> out;
    for (int h : Font) out.insert(h);
    for (int h : Fontb) out.insert(h);
    std::set<int> textures;
    for (int h : out) {
      platform::SetImageFont(h);
      if (h != 0) textures.insert(platform::gfx::CurrentFontData().texture);
    }
    return textures;
  }
};

TEST_F(TextureCount, OptionsPanelRoundWithApply) {
  const auto before = gfx.textures;
  ASSERT_FALSE(before.empty());
  OptionScreen = 1, optin = 20;
  mx = 20, my = 20 + 262;  // on "Apply"
  input->PressMouse(1);
  const int font1 = Font[1];
  Option();
  input->ReleaseMouse(1);
  ASSERT_NE(Font[1], font1);  // everything was loaded again
  for (int pass = 0; pass < 12; ++pass) Option();
  EXPECT_EQ(optin, -300);
  EXPECT_EQ(gfx.textures, before);
}

// Fonts are sized by the display's width in three bands; a width of a band
// not shown before adds that band's fonts and nothing else, and every other
// change leaves the textures as they were.
TEST_F(TextureCount, DisplayChangesMakeOnlyFontsOfANewWidthBand) {
  struct Change {
    int w, h;
    bool newBand;
  };
  const Change changes[] = {
      {800, 600, false},                                           // as at start-up
      {1024, 768, true},                                           // 900 and wider
      {1280, 720, false}, {1920, 1080, false}, {640, 480, false},  // 600 to 899, shown at start-up
      {1024, 768, false},
  };
  for (const Change& c : changes) {
    const auto before = gfx.textures;
    Display(c.w, c.h);
    if (!c.newBand) {
      EXPECT_EQ(gfx.textures, before) << c.w;
      continue;
    }
    const std::set<int> fonts = FontTextures();
    int added = 0;
    for (const auto& [id, t] : gfx.textures)
      if (!before.count(id)) {
        ++added;
        EXPECT_TRUE(fonts.count(id)) << "texture " << id << " of " << t.width << "x" << t.height;
      }
    EXPECT_GT(added, 0) << c.w;
    for (const auto& [id, t] : before) EXPECT_TRUE(gfx.textures.count(id)) << "texture " << id << " lost";
  }
}

// A whole turn of the tips carousel, every title stage running each pass.
TEST_F(TextureCount, TitleWithItsTipsMakesNone) {
  gfx.onFlip = [this] { gfx.Clear(); };  // paced as usual: the music plays its real length
  const auto before = gfx.textures;
  game::TitleState t;
  game::TitleEntry(t);
  int shown = 0;
  for (int pass = 0; pass < 5000 && !(shown == game::menumost && t.tipnum == 1); ++pass) {
    game::TitlePass(t);
    shown = std::max(shown, t.tipnum);
  }
  EXPECT_EQ(shown, 15);
  EXPECT_EQ(t.tipnum, 1);
  EXPECT_EQ(gfx.textures, before);
}

}  // namespace
