// The shut-down with the process end replaced: what is saved before anything
// is shown, the closing log lines, the farewell window and its drawing, and
// the inputs that end its wait.
#include <gtest/gtest.h>

#include <filesystem>

#include "frame_fixture.h"
#include "framework/shutdown.h"
#include "platform/files.h"
#include "platform/graphics.h"

using namespace fw;
using namespace fwtest;
using platform::testing::InputFrame;

namespace {

class Shutdown : public FrameTest {};

TEST_F(Shutdown, SavesFirstThenShowsTheFarewellUntilAKey) {
  platform::HideMouse();
  bool savedBeforeShown = false;
  gfx.onFlip = [&] {
    savedBeforeShown = std::filesystem::exists(folder.Files() / "Setup.ini") &&
                       std::filesystem::exists(folder.Files() / "249" / "scores.dat");
  };
  input->At(platform::MilliSecs() + 50, Keys({65}));
  int start = platform::MilliSecs();
  EXPECT_THROW(Finish(), Ended);
  EXPECT_EQ(platform::MilliSecs() - start, 50);  // waited, 1 ms a poll, for the key
  EXPECT_TRUE(savedBeforeShown);
  EXPECT_TRUE(gfx.pointerShown);
  EXPECT_EQ(gfx.flips, 1);
  EXPECT_EQ(gfx.virtualWidth, 640);
  EXPECT_EQ(gfx.virtualHeight, 480);
  EXPECT_EQ(gfx.displayWidth, 0);  // closed after the wait
  EXPECT_EQ(platform::CurrentDir(), (folder.Files() / "Common").string() + "/");
  EXPECT_EQ(Log(), (std::vector<std::string>{"Closing Up", "", "Bye!", "", "Play again, soon!!"}));

  const auto& log = gfx.log;
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0].kind, DrawRecord::Cls);
  EXPECT_EQ(log[1].kind, DrawRecord::Rect);
  EXPECT_EQ(log[1].w, 640);
  EXPECT_EQ(log[1].h, 480);
  EXPECT_EQ(log[1].b, 80);
  auto images = gfx.Of(DrawRecord::Image);
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].sx, 0.5f);
  EXPECT_FLOAT_EQ(images[0].cx, 300 * 0.5f / 2);  // handle at the top-left corner
  EXPECT_FLOAT_EQ(images[1].cx, 384 + 200 * 0.5f / 2);
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "Thanks for Playing", "Send Feedback!", "Thanks for Playing", "Send Feedback!",
                         "This Game is Free", "I do not ask for money.", "I create these games for fun.",
                         "All I ask is that players send some feedback.", "A comment, an email, a vote.",
                         "Do the right thing.", "Support Homebrew games by",
                         "saying thanks to their developers."}));
  auto texts = gfx.Of(DrawRecord::Text);
  EXPECT_EQ(texts[0].x, 2);
  EXPECT_EQ(texts[0].y, 222);
  EXPECT_FLOAT_EQ(texts[0].alpha, 0.8f);
  EXPECT_EQ(texts[2].r, 255);
  EXPECT_EQ(texts[4].g, 255);
  EXPECT_EQ(texts[4].r, 180);
}

TEST_F(Shutdown, WhatEndsTheWait) {
  struct Case { const char* what; InputFrame first, later; int waited; };
  InputFrame mouse1, mouse2, f12AndKey = Keys({123, 65});
  mouse1.mouse = {1};
  mouse2.mouse = {2};
  const Case cases[] = {
      {"key held already", Keys({65}), {}, 0},
      {"left button", {}, mouse1, 30},
      {"right button", {}, mouse2, 30},
      {"Alt+F4", {}, Keys({115, 165}), 30},
      {"quit request", {}, Quit(), 30},
      {"F12 hides keys, a button still counts", f12AndKey, mouse1, 30},
  };
  for (const Case& c : cases) {
    platform::ChangeDir("../249/");
    OpenLog();
    input->Apply(c.first);
    input->At(platform::MilliSecs() + 30, c.later);
    int start = platform::MilliSecs();
    EXPECT_THROW(Finish(), Ended) << c.what;
    EXPECT_EQ(platform::MilliSecs() - start, c.waited) << c.what;
  }
}

}  // namespace
