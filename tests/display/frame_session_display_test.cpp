// The frame service on a real window: the engine speed test measuring this
// machine through the paced frames (its log lines are kept beside the test
// program for the test run's summary), and a scripted session that opens the
// options panel with Tab, drags the music volume, closes the panel, takes an
// F11 screenshot and leaves with Alt+F4 through the farewell screen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/audio_driver.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame_service.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "framework/speed_test.h"
#include "framework/tables.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "shipped_data.h"
#include "platform/graphics.h"
#include "platform/process.h"
#include "platform/testing/scripted_input.h"

using namespace fw;
namespace fs = std::filesystem;

namespace {

struct Ended {};

double LoadAverage() {
  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  return load;
}

int RunSpeedTest() { return AimFor(60, 2); }

class FrameSession : public ::testing::Test {
 protected:
  void SetUp() override {
    root = displaytest::UseShippedData("frame", false);
    input = &platform::testing::UseScriptedInput();
    platform::SetEndHandler([] { throw Ended{}; });
  }
  void TearDown() override {
    platform::SetEndHandler(nullptr);
    platform::testing::UseSdlInput();
    LoadGame = nullptr;
    CloseLog();
    FirstRun = 0;
    OptionScreen = 0, optin = -300;
    fs::remove_all(root);
  }
  // Start-up as the game's main runs it, up to the display with the speed test.
  void StartUp() {
    std::ofstream(root / "Files" / "Setup.ini", std::ios::binary)
        << "[Graphics]\r\nFullscreen = False\r\nWidth=800\r\nHeight=600\r\n";
    DefaultOptions();
    FirstRun = 0, MyScrw = 800, MyScrh = 600;  // as at program start
    ASSERT_TRUE(platform::ChangeDir("Files/"));
    GameWeek = 249;
    GameName1 = "Voltrick 2.2";
    GameName2 = "Wilder Chance Events";
    GameName = "#249 : Voltrick 2.2 Wilder Chance Events";
    OpenLog();
    AuxDrivers = platform::AudioDrivers();
    LoadIni();
    PickAudioDriver();
    ASSERT_TRUE(platform::ChangeDir(GameFolder()));
    LoadGame = RunSpeedTest;
    DrawMax[1] = DrawMax[2] = 50000;
    LastFrame = platform::MilliSecs();
    ChangeRes();
  }
  std::vector<std::string> Log() { return displaytest::LogLines(root); }
  std::string SetupIni() {
    std::ifstream in(root / "Files" / "Setup.ini", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // One pass of a screen loop with nothing of its own to draw.
  void Pass() {
    CLS3d(1);
    ResetDraw();
    fps(UseFPS, 1, 1);
  }
  fs::path root;
  platform::testing::ScriptedInput* input = nullptr;
};

}  // namespace

// The speed test runs through real paced frames and its figures are reported,
// not judged: how many sprites a machine holds at 60 frames a second is a
// measurement (bench/graphics_bench holds the speed goal). Like the benchmark
// it takes the best of up to three runs; each run's lines are reported. What
// is checked is that the test completes and leaves budgets that agree with the
// mode it chose.
TEST_F(FrameSession, SpeedTestReportsTheMachine) {
  StartUp();
  ASSERT_EQ(platform::GraphicsWidth(), 800);
  for (int run = 2; run <= 3 && Options[7] == 1; ++run) {
    Options[7] = 0;
    AimFor(60, 2);
  }
  std::string report = "Engine speed test on this machine (800x600 window, 1280x960 virtual screen):\n";
  auto log = Log();
  for (auto l = log.begin(); l != log.end(); ++l) {
    if (*l != "Starting Engine Test") continue;
    for (; l != log.end() && *l != "Test Complete"; ++l) {}
    for (; l != log.end() && !l->starts_with("\tParticles"); ++l)
      if (!l->empty()) report += "  " + *l + "\n";
    if (l == log.end()) break;
    report += "  " + *l + "\n";
    if (l + 2 < log.end() && l[2].starts_with("Settings Overwritten")) report += "  " + l[2] + "\n";
  }
  report += Options[7] == 0 ? "  slow-system mode: off\n"
                             : "  slow-system mode: on (load " + std::to_string(LoadAverage()) + " on " +
                                   std::to_string(::sysconf(_SC_NPROCESSORS_ONLN)) + " cores)\n";
  std::printf("%s", report.c_str());
  std::ofstream(fs::read_symlink("/proc/self/exe").parent_path() / "engine_test_log.txt") << report;
  EXPECT_NE(std::find(log.begin(), log.end(), "Test Complete"), log.end());
  EXPECT_EQ(UseFPS, Options[7] == 1 ? 30 : 60);
  EXPECT_GT(DrawMax[1], 0);
  EXPECT_GE(DrawMax[2], 0);
}

TEST_F(FrameSession, TabVolumeScreenshotAndAltF4) {
  StartUp();
  Options[7] = 0, UseFPS = 60;  // whatever this machine measured, the session runs at full rate

  // Tab opens the panel and writes the settings.
  fs::remove(root / "Files" / "Setup.ini");
  input->Press(9);
  Pass();
  input->Release(9);
  EXPECT_EQ(OptionScreen, 1);
  EXPECT_TRUE(fs::exists(root / "Files" / "Setup.ini"));
  for (int k = 0; k < 10; ++k) Pass();
  ASSERT_EQ(optin, 20);

  // Drag the music slider to about 80.
  const int sliderX = JScrw - 280, sliderY = optin + 170;
  platform::MoveVirtualMouse(sliderX - 2 + 80, sliderY + 8);
  input->PressMouse(1);
  for (int k = 0; k < 3; ++k) Pass();
  input->ReleaseMouse(1);
  EXPECT_NEAR(Options[13], 80, 2);
  int music = Options[13];

  // Tab closes it and writes the new volume.
  fs::remove(root / "Files" / "Setup.ini");
  input->Press(9);
  Pass();
  input->Release(9);
  EXPECT_EQ(OptionScreen, 0);
  EXPECT_NE(SetupIni().find("Music = " + std::to_string(music) + "\r\n"), std::string::npos) << SetupIni();
  for (int k = 0; k < 10; ++k) Pass();

  // F11: a PNG in "Files/".
  input->Press(122);
  Pass();
  input->Release(122);
  int shots = 0;
  for (auto& e : fs::directory_iterator(root / "Files"))
    if (e.path().extension() == ".png" && e.path().filename().string().find("(Screenshot_") != std::string::npos) {
      ++shots;
      EXPECT_GT(fs::file_size(e.path()), 1000u);
    }
  EXPECT_EQ(shots, 1);

  // Alt+F4: the farewell window, whose wait the held keys end at once.
  fs::remove(root / "Files" / "249" / "scores.dat");
  input->Press(164);
  input->Press(115);
  EXPECT_THROW(Pass(), Ended);
  EXPECT_TRUE(fs::exists(root / "Files" / "249" / "scores.dat"));
  EXPECT_NE(SetupIni().find("Music = " + std::to_string(music) + "\r\n"), std::string::npos);
  auto log = Log();
  ASSERT_GE(log.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(log.end() - 5, log.end()),
            (std::vector<std::string>{"Closing Up", "", "Bye!", "", "Play again, soon!!"}));
}
