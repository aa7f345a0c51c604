// The pause screen driven by scripted input, one input frame per pass: the
// title copies from their fixed seed, the menu with its hold latch, Escape,
// and on leaving the generator reseeded from the clock and the backdrop freed.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "frame_fixture.h"
#include "framework/controls.h"
#include "framework/pause_screen.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/text.h"

using namespace fw;
using namespace fwtest;
using platform::testing::InputFrame;

namespace {

class PauseScreen : public FrameTest {
 protected:
  // Opens the pause screen with Escape and `alsoHeld` down; Escape comes up
  // 5 ms later (the others stay), then each pass ends with the next frame.
  int Pause(std::vector<InputFrame> passes, std::vector<int> alsoHeld = {}) {
    InGame = 2;
    std::vector<int> held = alsoHeld;
    held.push_back(27);
    input->Apply(Keys(held));
    input->At(platform::MilliSecs() + 5, Keys(alsoHeld));
    Script(std::move(passes));
    return PauseMe();
  }
  // The menu items of a drawn pass: the highlighted one, or "" for none.
  static std::string Highlighted(const std::vector<DrawRecord>& frame) {
    for (const DrawRecord& r : frame)
      if ((r.text == "Continue" || r.text == "Quit") && r.r == 255 && r.g == 255 && r.b == 0) return r.text;
    return "";
  }
};

TEST_F(PauseScreen, ChoicesThroughTheLatch) {
  struct Case {
    const char* what;
    std::vector<int> alsoHeld;
    std::vector<InputFrame> passes;
    int result, drawn;  // the result and the passes drawn until it
  };
  const InputFrame none, space = Keys({32}), up = Keys({38}), down = Keys({40}), esc = Keys({27});
  const Case cases[] = {
      {"button held on entry chooses nothing", {32}, {space, space, none, space}, 1, 5},
      {"up highlights Quit", {}, {none, up, none, space}, 99, 5},
      {"down highlights Quit", {}, {none, down, none, space}, 99, 5},
      {"up twice wraps back", {}, {none, up, none, up, none, space}, 1, 7},
      {"second Escape continues", {}, {none, esc}, 1, 2},
      {"second Escape quits on Quit", {}, {none, up, esc}, 99, 3},
      {"held move steps once", {}, {none, up, up, up, up, none, space}, 99, 8},
  };
  for (const Case& c : cases) {
    frames.clear();
    EXPECT_EQ(Pause(c.passes, c.alsoHeld), c.result) << c.what;
    EXPECT_EQ(frames.size(), size_t(c.drawn)) << c.what;
    EXPECT_EQ(platform::KeyDown(27), 0) << c.what;
  }
}

TEST_F(PauseScreen, DownOnQuitHighlightsNothingForOnePass) {
  const InputFrame none, up = Keys({38}), down = Keys({40}), space = Keys({32});
  EXPECT_EQ(Pause({none, up, none, down, space, none, space}), 1);
  std::vector<std::string> lit;
  for (auto& f : frames) lit.push_back(Highlighted(f));
  EXPECT_EQ(lit, (std::vector<std::string>{"Continue", "Continue", "Quit", "Quit", "", "Continue", "Continue",
                                           "Continue"}));
}

TEST_F(PauseScreen, PlayersBindingsMoveAndChoose) {
  KeyV[(3 - 1) * 20 + 0] = 73;   // player 3 up on I
  KeyV[(4 - 1) * 20 + 11] = 75;  // player 4 button 2 on K
  EXPECT_EQ(Pause({{}, Keys({73}), {}, Keys({75})}), 99);
}

TEST_F(PauseScreen, TitleCopiesStandStillFromTheirSeed) {
  Pause({{}, {}, Keys({27})});
  ASSERT_GE(frames.size(), 2u);
  // Replay the generator: per copy blue, green, red, then y, then x.
  platform::SeedRnd(37171650);
  struct Copy { int r, g, b, x, y; };
  std::vector<Copy> expected;
  for (int n = 1; n <= 180; ++n) {
    Copy c;
    c.b = platform::Rand(1, 5) * 50;
    c.g = platform::Rand(1, 5) * 50;
    c.r = platform::Rand(1, 5) * 50;
    c.y = platform::Rand(0, 960);
    c.x = platform::Rand(0, 1280);
    expected.push_back(c);
  }
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<DrawRecord> copies;
    int boxAt = -1, quitAt = -1;
    for (const DrawRecord& r : frames[pass]) {
      if (r.kind == DrawRecord::Text && r.text == GameName) copies.push_back(r);
      if (r.kind == DrawRecord::Rect && r.r == 0 && r.alpha == 0.5f) boxAt = int(copies.size());
      if (r.kind == DrawRecord::Text && r.text == "Quit") quitAt = int(copies.size());
    }
    ASSERT_EQ(copies.size(), 180u);
    EXPECT_EQ(boxAt, 140);   // 140 copies under the box
    EXPECT_EQ(quitAt, 140);  // and 40 over the menu
    float turn = 0.1f * float(pass + 1);
    for (int n = 0; n < 180; ++n) {
      const DrawRecord& r = copies[n];
      EXPECT_EQ(r.r, expected[n].r);
      EXPECT_EQ(r.g, expected[n].g);
      EXPECT_EQ(r.b, expected[n].b);
      EXPECT_FLOAT_EQ(r.alpha, 0.4f);
      EXPECT_NEAR(r.rotation, turn + 2 * (n + 1), 1e-3);
      // Centred on (x, y): the text starts half its size up and left.
      EXPECT_EQ(int(r.x), expected[n].x - int(r.w) / 2) << n;
      EXPECT_EQ(int(r.y), expected[n].y - int(r.h) / 2) << n;
    }
  }
}

TEST_F(PauseScreen, BackdropIsTheGrabbedFramePulsingAndTurning) {
  Pause({{}, Keys({27})});
  ASSERT_GE(frames.size(), 1u);
  const DrawRecord* backdrop = nullptr;
  for (const DrawRecord& r : frames[0])
    if (r.kind == DrawRecord::Image && r.w == 800 && r.h == 600) backdrop = &r;
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->x, 640);
  EXPECT_EQ(backdrop->y, 480);
  EXPECT_FLOAT_EQ(backdrop->rotation, 0.1f);
  EXPECT_NEAR(backdrop->sx, 1.5 + 0.5 * platform::Sin(0.4f), 1e-6);
  EXPECT_NEAR(backdrop->sy, 1.5 + 0.5 * platform::Sin(1.3 * 0.4f), 1e-6);
  EXPECT_FLOAT_EQ(backdrop->cx, 640);  // centred on its point
  EXPECT_EQ(backdrop->alpha, 1);
}

// The backdrop is the one texture the screen makes, the size of the real
// display (1.9 MB at 800 x 600, 8.3 MB at 1920 x 1080); leaving frees it.
TEST_F(PauseScreen, BackdropTextureLivesOnlyWhileTheScreenRuns) {
  struct Case { int w, h; std::vector<InputFrame> passes; int result; };
  const InputFrame none, up = Keys({38}), esc = Keys({27});
  const Case cases[] = {{800, 600, {none, esc}, 1}, {1920, 1080, {none, up, none, esc}, 99}};
  for (const Case& c : cases) {
    ASSERT_EQ(platform::Graphics(c.w, c.h), 1);
    MyScrw = c.w, MyScrh = c.h;
    const auto before = gfx.textures;
    std::vector<std::map<int, platform::testing::TextureRecord>> during;
    InGame = 2;
    input->Apply(Keys({27}));
    input->At(platform::MilliSecs() + 5, InputFrame{});
    Script(c.passes);
    auto scripted = gfx.onFlip;
    gfx.onFlip = [&] {
      during.push_back(gfx.textures);
      scripted();
    };
    EXPECT_EQ(PauseMe(), c.result);
    EXPECT_EQ(gfx.textures, before) << c.w;
    ASSERT_EQ(during.size(), c.passes.size()) << c.w;
    for (const auto& live : during) {
      ASSERT_EQ(live.size(), before.size() + 1) << c.w;
      const platform::testing::TextureRecord& backdrop = live.rbegin()->second;
      EXPECT_EQ(std::tuple(backdrop.width, backdrop.height, backdrop.frames), std::tuple(c.w, c.h, 1));
      EXPECT_EQ(backdrop.bytes, size_t(c.w) * c.h * 4);
    }
  }
}

TEST_F(PauseScreen, LeavingReseedsFromTheClock) {
  Pause({{}, Keys({27})});
  // The result was taken, the clock read, then 1 ms waited for Escape to rise.
  EXPECT_EQ(platform::RndSeed(), platform::MilliSecs() - 1);
}

TEST_F(PauseScreen, QuitRequestWhileEscapeIsHeldEndsTheRun) {
  InGame = 2;
  input->Apply(Keys({27}));
  input->At(platform::MilliSecs() + 5, Quit());
  input->At(platform::MilliSecs() + 200, Keys({65}));  // ends the farewell wait
  EXPECT_THROW(PauseMe(), Ended);
  EXPECT_TRUE(std::filesystem::exists(folder.Files() / "Setup.ini"));
}

}  // namespace
