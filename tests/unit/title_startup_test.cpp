// Start-up from launch to the title loop's door: the tables and credit lines,
// the window title, the log in order, the game's folder, the hold of the
// loading screen and a close request during it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "framework/display.h"
#include "framework/tables.h"
#include "framework_test_folder.h"
#include "game/credits.h"
#include "game/startup.h"
#include "game/tables.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/testing/recording_audio.h"
#include "platform/testing/recording_graphics.h"
#include "platform/testing/scripted_input.h"

namespace {
int loads = 0;
int loadAt = 0;
int CountingLoader() {
  ++loads;
  loadAt = platform::MilliSecs();
  return 0;
}

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx = &platform::testing::UseRecordingGraphics();
    platform::testing::UseRecordingAudio();
    platform::testing::UseScriptedInput();
    platform::SetClockSource(&clock);
    platform::SetProgramFolder(folder.root);  // start-up enters "Files/" itself
    fw::LoadGame = CountingLoader;
    loads = 0;
    game::credits = 1;
    for (auto& c : game::Credit) c.clear();
  }
  void TearDown() override {
    fw::LoadGame = nullptr;
    platform::SetClockSource(nullptr);
  }
  fwtest::TempDataFolder folder{"startup"};
  platform::ManualClock clock;
  platform::testing::RecordingGraphics* gfx = nullptr;
};
}  // namespace

TEST_F(StartUpTest, TitleCreditsLogAndHold) {
  clock.now = 1000;
  game::StartUp();
  EXPECT_EQ(fw::GameName, "#249 : Voltrick 2.2 Wilder Chance Events");
  EXPECT_EQ(gfx->title, fw::GameName);
  EXPECT_FALSE(gfx->pointerShown);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(platform::CurrentDir(), (folder.Files() / "249").string() + "/");
  EXPECT_GE(clock.now, loadAt);
  EXPECT_GE(clock.now, 1000 + 2500 - 1);  // held until 2.5 s after the display step began
  EXPECT_LE(clock.now, 1000 + 2500 + 1);
  EXPECT_EQ(fw::InGame, 0);
  EXPECT_EQ(fw::AvailablePlayers, 4);
  EXPECT_EQ(fw::GameBadges, 16);
  EXPECT_EQ(fw::DrawMax[1], 50000);

  EXPECT_EQ(game::credits, 21);
  EXPECT_EQ(game::Credit[0], "");
  EXPECT_EQ(game::Credit[1], "A Game by Morvalen");
  EXPECT_EQ(game::Credit[3], "");
  EXPECT_EQ(game::Credit[7], "");
  EXPECT_EQ(game::Credit[9], "using Morvalen's Framework");
  EXPECT_EQ(game::Credit[10], "");
  EXPECT_EQ(game::Credit[11], "Graphics");
  EXPECT_EQ(game::Credit[17], "");
  EXPECT_EQ(game::Credit[18], "Sound");
  EXPECT_EQ(game::Credit[20], "Sound Effects by Morvalen");
  EXPECT_EQ(game::Credit[21], "");
  EXPECT_EQ(game::Credit[4], "Game");

  auto lines = folder.LogLines();
  auto at = [&](const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) - lines.begin();
  };
  ASSERT_LT(at("\tSetup Loaded"), static_cast<long>(lines.size()));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\tSetup Loaded"), 1);
  long loaded = at("\tSetup Loaded");
  EXPECT_EQ(lines[loaded - 1].rfind("\tRequested Resolution : 800x600", 0), 0u);
  EXPECT_EQ(lines[loaded + 1], "");
  EXPECT_EQ(lines[loaded + 2], "Grabbing Previous Scores");
  EXPECT_EQ(lines[loaded + 3], "");
  EXPECT_EQ(lines.back(), "Finished Loading");
}

TEST_F(StartUpTest, SlowLoadingIsNotHeldLonger) {
  clock.now = 5000;
  fw::LoadGame = [] {
    platform::Delay(3000);
    return 0;
  };
  game::StartUp();
  EXPECT_LT(clock.now, 5000 + 3000 + 50);
}

TEST_F(StartUpTest, MissingGameFolderIsMadeOrTheFailureLogged) {
  struct Case {
    const char* what;
    bool blocked;  // a file named "249" stands where the folder belongs
  } cases[] = {{"missing", false}, {"blocked by a file", true}};
  const std::string line = "\tThe game's folder Files/249/ is missing and could not be made";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::SetProgramFolder(folder.root);
    std::filesystem::remove_all(folder.Files() / "249");
    if (c.blocked) folder.Write("249", "");
    game::StartUp();
    auto lines = folder.LogLines();
    const bool logged = std::find(lines.begin(), lines.end(), line) != lines.end();
    EXPECT_EQ(logged, c.blocked);
    if (c.blocked) {
      EXPECT_EQ(platform::CurrentDir(), folder.Files().string() + "/");
    } else {
      EXPECT_TRUE(std::filesystem::is_directory(folder.Files() / "249"));
      EXPECT_EQ(platform::CurrentDir(), (folder.Files() / "249").string() + "/");
    }
    std::filesystem::remove_all(folder.Files() / "249");
  }
}

TEST_F(StartUpTest, CloseRequestDuringTheHoldEndsThroughTheShutDown) {
  struct Ended {};
  platform::SetEndHandler([] { throw Ended{}; });
  clock.now = 1000;
  auto& input = platform::testing::UseScriptedInput();
  platform::testing::InputFrame quit;
  quit.quit = true;
  input.At(1000 + 1000, quit);  // a second into the hold
  platform::testing::InputFrame key;
  key.keys = {65};
  input.At(1000 + 1100, key);  // ends the farewell's wait
  EXPECT_THROW(game::StartUp(), Ended);
  platform::SetEndHandler(nullptr);
  EXPECT_LT(clock.now, 1000 + 2500) << "not held to its end";
  auto lines = folder.LogLines();
  auto logged = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
  EXPECT_TRUE(logged("Finished Loading"));
  EXPECT_TRUE(logged("Closing Up")) << "the shut-down's log lines";
}

TEST_F(StartUpTest, TemporaryFilesOfCutOffScreenshotsAreRemoved) {
  // A screenshot save killed half-way leaves "<shot>.png.tmp<pid>" in "Files/".
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  const std::string dead = std::to_string(child), alive = std::to_string(::getpid());
  const std::string shot = "Voltrick 22 Wilder Chance Events (Screenshot_07 Dec 2026_223450).png";
  const std::string other = "Voltrick 22 Wilder Chance Events (Screenshot_08 Dec 2026_101010).png";
  const auto files = folder.Files();
  std::filesystem::create_directories(files / "249");
  auto put = [](const std::filesystem::path& p) { std::ofstream(p) << "half a picture"; };
  const std::vector<std::string> stale = {shot + ".tmp" + dead, other + ".tmp999999999"};
  const std::vector<std::string> kept = {
      shot,
      shot + ".tmp" + alive,  // a save still running
      shot + ".tmp0" + dead,
      shot + ".tmp" + dead + ".bak",
      shot + ".TMP" + dead,
      "Voltrick 21 Another Wilder Game (Screenshot_07 Dec 2026_223450).png.tmp" + dead,
      "Voltrick 22 Wilder Chance Events (Screenshot_07 Dec 2026_223450).PNG.tmp" + dead,
      "holiday.png.tmp" + dead,
      "Setup.ini.tmp1",
  };
  for (const auto& name : stale) put(files / name);
  for (const auto& name : kept) put(files / name);
  std::filesystem::create_directory(files / (other + ".tmp999999998"));              // not a file
  std::filesystem::create_symlink(files / shot, files / (other + ".tmp999999997"));  // a link
  put(files / "249" / stale[0]);                                                     // not where shots go
  game::StartUp();
  for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(files / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(files / name)) << name;
  EXPECT_TRUE(std::filesystem::is_directory(files / (other + ".tmp999999998")));
  EXPECT_TRUE(std::filesystem::is_symlink(files / (other + ".tmp999999997")));
  EXPECT_TRUE(std::filesystem::exists(files / "249" / stale[0]));
  auto lines = folder.LogLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "\tRemoved 2 temporary files of screenshots left by a save that never finished"),
            1);
}
