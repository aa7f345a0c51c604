// The program from launch to the title screen and back out, on a real window:
// start-up with the shipped data, the loading frame and the speed test, title
// passes with the cursor moved by the arrow keys, then Escape through the
// farewell screen. The log is checked in order.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "framework/display.h"
#include "framework/log.h"
#include "framework/tables.h"
#include "game/game_assets.h"
#include "game/startup.h"
#include "game/tables.h"
#include "game/title/title_loop.h"
#include "platform/files.h"
#include "shipped_data.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/process.h"
#include "platform/testing/recording_audio.h"
#include "platform/testing/scripted_input.h"

namespace fs = std::filesystem;

namespace {
struct Ended {};

class TitleSession : public ::testing::Test {
 protected:
  void SetUp() override {
    root = displaytest::UseShippedData("title", true);
    input = &platform::testing::UseScriptedInput();
    audio = &platform::testing::UseRecordingAudio();
    platform::SetEndHandler([] { throw Ended{}; });
  }
  void TearDown() override {
    platform::SetEndHandler(nullptr);
    platform::testing::UseSdlInput();
    fw::LoadGame = nullptr;
    fw::CloseLog();
    fs::remove_all(root);
  }
  std::vector<std::string> Log() { return displaytest::LogLines(root); }
  fs::path root;
  platform::testing::ScriptedInput* input = nullptr;
  platform::testing::RecordingAudio* audio = nullptr;
};
}  // namespace

TEST_F(TitleSession, LoadingTitleCursorAndEscape) {
  fw::LoadGame = game::LoadGame;
  game::StartUp();
  EXPECT_NE(game::gfx, 0);
  EXPECT_NE(game::gamelogo, 0);
  EXPECT_NE(game::theme, 0);
  EXPECT_EQ(game::menumost, 15);

  game::TitleState t;
  game::TitleEntry(t);
  for (int pass = 0; pass < 40; ++pass) {
    if (pass == 10) input->Press(platform::KEY_RIGHT);
    if (pass == 12) input->Release(platform::KEY_RIGHT);
    game::TitlePass(t);
  }
  // Keep a picture of the title screen beside the test program for a look.
  fs::path shots = fs::read_symlink("/proc/self/exe").parent_path() / "test_shots";
  fs::create_directories(shots);
  int pixmap = platform::GrabPixmap(0, 0, platform::GraphicsWidth(), platform::GraphicsHeight());
  EXPECT_EQ(platform::SavePixmapPNG(pixmap, "title_screen.png", 5), 1);
  platform::FreePixmap(pixmap);
  fs::copy_file(root / "Files" / "249" / "title_screen.png", shots / "title_screen.png",
                fs::copy_options::overwrite_existing);
  EXPECT_EQ(t.menugroup, 2);
  EXPECT_EQ(fw::GameFlags, 8);
  EXPECT_EQ(t.introtick, 32);

  input->Press(platform::KEY_ESCAPE);
  EXPECT_THROW(game::TitlePass(t), Ended);
  EXPECT_TRUE(fs::exists(root / "Files" / "Setup.ini"));

  auto log = Log();
  auto find = [&](const std::string& l) { return std::find(log.begin(), log.end(), l); };
  EXPECT_NE(find("Finished Loading"), log.end());
  EXPECT_LT(find("Grabbing Previous Scores"), find("Finished Loading"));
  EXPECT_LT(find("Finished Loading"), find("Closing Up"));
  EXPECT_EQ(log.back(), "Play again, soon!!");
}
