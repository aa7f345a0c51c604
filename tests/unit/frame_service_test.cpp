// The end-of-frame service on a manual clock: pacing and its sleeps, the
// frame-rate average, slow-system presenting, the pause hand-over and its
// results, screenshots and their names, the overlay, the pointer, Tab, and
// the way out on Alt+F4 or a quit request.
#include <gtest/gtest.h>

#include <filesystem>

#include "frame_fixture.h"
#include "framework/frame_service.h"
#include "framework/speed_test.h"
#include "platform/graphics_registry.h"
#include "platform/input.h"

using namespace fw;
using namespace fwtest;
using platform::testing::InputFrame;

namespace {

class FrameService : public FrameTest {};

TEST_F(FrameService, PacingSleepsAtLeastOnceUntil15msAfterLastFrame) {
  struct Case { int work, sleeps, took; };
  const Case cases[] = {{0, 15, 15}, {5, 10, 15}, {13, 2, 15}, {14, 1, 15}, {15, 1, 16}, {40, 1, 41}};
  for (const Case& c : cases) {
    LastFrame = platform::MilliSecs();
    clock.now += c.work;  // the caller's drawing
    clock.sleeps = 0;
    fps(60, 0, 0);
    EXPECT_EQ(clock.sleeps, c.sleeps) << "work " << c.work;
    EXPECT_EQ(Frametook, c.took) << "work " << c.work;
    EXPECT_EQ(LastFrame, platform::MilliSecs());
  }
}

TEST_F(FrameService, RateArgumentDoesNotChangeThePace) {
  for (int rate : {250, 60, 30}) {
    LastFrame = platform::MilliSecs();
    clock.sleeps = 0;
    fps(rate, 0, 0);
    EXPECT_EQ(clock.sleeps, 15) << rate;
  }
}

TEST_F(FrameService, FrameAverageAt16msSettlesTwoBelowTheRate) {
  std::vector<int> seen;
  for (int pass = 0; pass < 11; ++pass) {
    clock.now += 15;  // one sleep more makes 16 ms a pass
    fps(60, 0, 0);
    seen.push_back(FramesPerSec);
  }
  EXPECT_EQ(seen, (std::vector<int>{20, 34, 43, 49, 53, 56, 58, 59, 60, 60, 60}));
}

TEST_F(FrameService, PassOverASecondContributesNothing) {
  frameavg = 60;
  clock.now += 1500;
  fps(60, 0, 0);
  EXPECT_EQ(FramesPerSec, 40);
}

TEST_F(FrameService, SlowSystemPresentsEverySecondPassAndServesF11There) {
  Options[7] = 1;
  input->Press(122);  // F11 on a pass that will not be presented
  SkipDraw = 1;
  fps(60, 0, 0);
  EXPECT_EQ(gfx.flips, 0);
  EXPECT_EQ(SkipDraw, 0);
  EXPECT_EQ(comments.Count(), 0);
  fps(60, 0, 0);  // presented: the held-over press is served
  EXPECT_EQ(comments.Count(), 1);
  EXPECT_EQ(gfx.flips, 2);  // the screenshot notice and the frame
  for (int pass = 0; pass < 4; ++pass) fps(60, 0, 0);
  EXPECT_EQ(gfx.flips, 4);

  Options[7] = 0;
  int before = gfx.flips;
  for (int pass = 0; pass < 4; ++pass) fps(60, 0, 0);
  EXPECT_EQ(gfx.flips - before, 4);
}

TEST_F(FrameService, SkippedPassOpensNoPause) {
  Options[7] = 1;
  SkipDraw = 1;
  InGame = 1;
  input->Press(27);
  EXPECT_EQ(fps(60, 0, 0), 0);
  EXPECT_EQ(InGame, 1);
  EXPECT_EQ(gfx.flips, 0);
}

TEST_F(FrameService, EscapeOutsideAGameDoesNothing) {
  input->Press(27);
  for (int inGame : {0, 2}) {
    InGame = inGame;
    EXPECT_EQ(fps(60, 0, 0), 0);
    EXPECT_EQ(InGame, inGame);
  }
}

// Escape in a game opens the pause screen; the pass returns its result.
// Escape is released 5 ms into the pause screen's wait; then, one input
// frame per presented pass, the given keys are held.
TEST_F(FrameService, PauseResultIsReturnedAndGameStartIsLeftAlone) {
  struct Case { std::vector<InputFrame> passes; int result; };
  const Case cases[] = {{{{}, Keys({38}), {}}, 99},  // Up highlights Quit
                        {{{}}, 1}};
  for (const Case& c : cases) {
    GameStart = 600;
    InGame = 1;
    input->Press(27);
    input->At(platform::MilliSecs() + 5, InputFrame{});
    auto passes = c.passes;
    passes.push_back(Keys({27}));  // Escape takes the highlighted item
    Script(passes);
    EXPECT_EQ(fps(60, 0, 0), c.result);
    EXPECT_EQ(InGame, 1);
    EXPECT_EQ(GameStart, 600);  // a pass counter: the paused milliseconds are not added
  }
}

TEST_F(FrameService, ScreenshotNameFromDateAndTime) {
  EXPECT_EQ(ScreenshotFileName({2026, 12, 7, 22, 34, 50}),
            "Voltrick 22 Wilder Chance Events (Screenshot_07 Dec 2026_223450).png");
  EXPECT_EQ(SFW("a#b'c,d`e.f\\g/h:i|j*k?l\"m (n)_o"), "abcdefghijklm (n)_o");
}

TEST_F(FrameService, F11WritesAPngIntoTheDataRoot) {
  clock.local = {2026, 12, 7, 22, 34, 50};
  const auto textures = gfx.textures;
  input->Press(122);
  fps(60, 0, 0);
  EXPECT_EQ(platform::gfx::LivePixmaps(), 0);  // the screen-sized grab is freed
  EXPECT_EQ(gfx.textures, textures);
  const std::string name = "Voltrick 22 Wilder Chance Events (Screenshot_07 Dec 2026_223450).png";
  std::string png = folder.Bytes(name);
  ASSERT_GE(png.size(), 8u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(platform::CurrentDir(), (folder.Files() / "249").string() + "/");
  EXPECT_TRUE(Drew("Saving Screenshot"));
  EXPECT_TRUE(Drew("Sometimes, this takes a while!"));
  EXPECT_TRUE(Drew("Saved Screenshot"));  // the comment, drawn in the same pass
  EXPECT_EQ(Log(), (std::vector<std::string>{"", "\tScreenshot", "\tGrabbing Screenshot",
                                             "\tSaving Screenshot : " + name, "\tSaved Screenshot 1", ""}));
}

TEST_F(FrameService, ScreenshotThatCannotBeWrittenIsOnlyLogged) {
  clock.local = {2026, 12, 7, 22, 34, 50};
  const std::string name = "Voltrick 22 Wilder Chance Events (Screenshot_07 Dec 2026_223450).png";
  std::filesystem::create_directories(folder.Files() / name);  // a folder in the file's place
  input->Press(122);
  fps(60, 0, 0);
  EXPECT_EQ(platform::gfx::LivePixmaps(), 0);
  EXPECT_EQ(comments.Count(), 1);
  EXPECT_EQ(platform::CurrentDir(), (folder.Files() / "249").string() + "/");
  auto log = Log();
  ASSERT_EQ(log.size(), 7u);
  EXPECT_EQ(log[4], "\tSaving " + name + " failed (Is a directory): nothing was replaced");
  EXPECT_EQ(log[5], "\tSaved Screenshot 0");
}

TEST_F(FrameService, F12TogglesTheOverlay) {
  DrawMax[3] = 250;
  input->Press(123);
  fps(60, 0, 0);
  EXPECT_EQ(DebugMode, 1);
  EXPECT_TRUE(Drew("Hit F12 to remove this"));
  EXPECT_TRUE(Drew("Drawn Particles : 0/250"));
  EXPECT_TRUE(Drew("Collection : 0"));
  input->Release(123);
  gfx.Clear();
  fps(60, 0, 0);
  EXPECT_TRUE(Drew("Hit F12 to remove this"));
  input->Press(123);
  gfx.Clear();
  fps(60, 0, 0);
  EXPECT_EQ(DebugMode, 0);
  EXPECT_FALSE(Drew("Hit F12 to remove this"));
}

TEST_F(FrameService, PointerWhenAskedOrWhileThePanelIsOpen) {
  gfx.mouseX = 100.6f, gfx.mouseY = 50.2f;
  auto pointers = [&] {
    int n = 0;
    for (auto& r : gfx.Of(DrawRecord::Image))
      if (r.image == CommonIconsF && r.frame == 63) {
        EXPECT_FLOAT_EQ(r.x, 112.6f);
        EXPECT_FLOAT_EQ(r.y, 62.2f);
        EXPECT_FLOAT_EQ(r.sx, 1.5f);
        ++n;
      }
    return n;
  };
  fps(60, 0, 0);
  EXPECT_EQ(pointers(), 0);
  fps(60, 0, 1);
  EXPECT_EQ(pointers(), 1);
  OptionScreen = 1;
  fps(60, 0, 0);
  EXPECT_EQ(pointers(), 2);
  EXPECT_EQ(mx, 100);
  EXPECT_EQ(my, 50);
}

TEST_F(FrameService, MouseRectanglesAreStrictAndUseTheirOwnSamples) {
  struct Case { int x, inside; };
  const Case cases[] = {{99, 0}, {100, 0}, {101, 1}, {149, 1}, {150, 0}};
  for (const Case& c : cases) {
    mx = c.x, my = 120;
    EXPECT_EQ(Mousein(100, 100, 50, 50), c.inside) << c.x;
    mx = 120, my = c.x;
    EXPECT_EQ(Mousein(100, 100, 50, 50), c.inside) << c.x;
  }
  gfx.mouseX = 120, gfx.mouseY = 120;
  fps(60, 0, 0);
  gfx.mouseX = 10, gfx.mouseY = 10;
  fps(60, 0, 0);
  EXPECT_EQ(Mousein(100, 100, 50, 50), 0);
  EXPECT_EQ(MouseWasin(100, 100, 50, 50), 1);
}

TEST_F(FrameService, TabTogglesThePanelAndWritesTheSettings) {
  auto ini = folder.Files() / "Setup.ini";
  input->Press(9);
  fps(60, 0, 0);
  EXPECT_EQ(OptionScreen, 1);
  ASSERT_TRUE(std::filesystem::exists(ini));
  std::filesystem::remove(ini);
  input->Release(9);
  fps(60, 0, 0);
  EXPECT_FALSE(std::filesystem::exists(ini));
  input->Press(9);
  fps(60, 0, 0);
  EXPECT_EQ(OptionScreen, 0);
  EXPECT_TRUE(std::filesystem::exists(ini));
}

// While the options panel holds the keys, Tab, F11, F12 and Alt+F4 still
// work; Escape, a key the panel can bind, opens no pause screen behind it;
// the farewell screen after a quit reads keys again.
TEST_F(FrameService, ItsOwnKeysWorkOverTheOpenPanel) {
  auto openPanel = [&] {
    OptionScreen = 1, optin = 20;
    fps(60, 0, 0);
    ASSERT_TRUE(platform::KeysHeld());
  };
  openPanel();
  input->Press(123);
  fps(60, 0, 0);
  EXPECT_EQ(DebugMode, 1);
  input->Release(123);
  input->Press(122);
  gfx.Clear();
  fps(60, 0, 0);
  EXPECT_TRUE(Drew("Saved Screenshot"));
  input->Release(122);

  InGame = 1;
  input->Press(27);
  input->At(platform::MilliSecs() + 5, InputFrame{});
  input->At(platform::MilliSecs() + 60, Keys({27}));  // would leave a pause screen
  gfx.Clear();
  EXPECT_EQ(fps(60, 0, 0), 0);
  EXPECT_FALSE(Drew("Continue"));
  InGame = 0;

  input->Apply(Keys({115, 164}));
  EXPECT_THROW(fps(60, 0, 0), Ended);
  input->Apply(InputFrame{});
  platform::ChangeDir("../249/");
  OpenLog();

  openPanel();
  input->Apply(Quit());
  const int start = platform::MilliSecs();
  input->At(start + 100, Keys({65}));  // a key ends the farewell wait
  input->At(start + 300, Quit());
  EXPECT_THROW(fps(60, 0, 0), Ended);
  EXPECT_LT(platform::MilliSecs() - start, 300) << "the farewell screen read the key";
}

TEST_F(FrameService, AltF4OrAQuitRequestEndsThroughTheShutDown) {
  struct Case { std::vector<int> keys; bool quit; };
  const Case cases[] = {{{115, 164}, false}, {{115, 165}, false}, {{}, true}};
  for (const Case& c : cases) {
    std::filesystem::remove(folder.Files() / "Setup.ini");
    InputFrame now = Keys(c.keys);
    now.quit = c.quit;
    input->Apply(now);
    input->At(platform::MilliSecs() + 100, Keys({65}));  // a key ends the farewell wait
    EXPECT_THROW(fps(60, 0, 0), Ended);
    EXPECT_TRUE(std::filesystem::exists(folder.Files() / "Setup.ini"));
    EXPECT_TRUE(std::filesystem::exists(folder.Files() / "249" / "scores.dat"));
    input->Apply(InputFrame{});
    platform::ChangeDir("../249/");
    OpenLog();
  }
  input->Apply(Keys({115}));  // F4 alone is no quit
  EXPECT_NO_THROW(fps(60, 0, 0));
}

}  // namespace
