// The display step on a real window: start-up's settings steps, then
// ChangeRes at the size and mode "Setup.ini" asks for, with the shared assets
// of the generated data folder; the log in order and the intro's logos.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/audio_driver.h"
#include "framework/common_assets.h"
#include "framework/display.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "framework/tables.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "shipped_data.h"
#include "platform/graphics.h"

using namespace fw;
namespace fs = std::filesystem;

namespace {
class DisplayStep : public ::testing::Test {
 protected:
  void SetUp() override {
    root = displaytest::UseShippedData("display", false);
  }
  void TearDown() override {
    CloseLog();
    FirstRun = 0;
    fs::remove_all(root);
  }
  // The start-up's steps up to the display, as the game's main runs them.
  void StartUp(const std::string& setup) {
    std::ofstream(root / "Files" / "Setup.ini", std::ios::binary) << setup;
    DefaultOptions();
    ASSERT_TRUE(platform::ChangeDir("Files/"));
    GameName = "#249 : Voltrick 2.2 Wilder Chance Events";
    OpenLog();
    AuxDrivers = platform::AudioDrivers();
    LoadIni();
    PickAudioDriver();
    ASSERT_TRUE(platform::ChangeDir(GameFolder()));
    ChangeRes();
  }
  std::vector<std::string> Log() { return displaytest::LogLines(root); }
  // True when `want` appears in `lines` in this order (other lines may lie between).
  static bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& want) {
    auto at = lines.begin();
    for (const auto& w : want) {
      at = std::find(at, lines.end(), w);
      if (at == lines.end()) return false;
      ++at;
    }
    return true;
  }
  // Any pixel in the square of real pixels around (x, y) with red or green
  // above 120: the stripes behind the logos are pure blue.
  static bool Colourful(int x, int y, int half) {
    int pm = platform::GrabPixmap(x - half, y - half, 2 * half, 2 * half);
    const unsigned char* p = platform::PixmapPixels(pm);
    bool found = false;
    for (int i = 0; i < 4 * half * half && !found; ++i) found = p[i * 4] > 120 || p[i * 4 + 1] > 120;
    platform::FreePixmap(pm);
    return found;
  }
  fs::path root;
};
}  // namespace

// Xvfb offers one mode, its screen of 1920 x 1080; the mode list only takes
// offered sizes, so that is the size to ask for.
TEST_F(DisplayStep, WindowAtTheSizeInSetupIni) {
  StartUp("[Graphics]\r\nFullscreen = False\r\nWidth=1920\r\nHeight=1080\r\n");
  EXPECT_EQ(std::pair(platform::GraphicsWidth(), platform::GraphicsHeight()), std::pair(1920, 1080));
  EXPECT_EQ(std::tuple(JScrw, JScrh, Options[2]), std::tuple(1600, 900, 1));
  EXPECT_FALSE(fs::exists(root / "Files" / "249" / "crash.dat"));

  // The intro's logos sit at (360, 270) and (1240, 630) of the virtual screen.
  DrawIntro();
  if (const char* keep = std::getenv("VOLTRICK_KEEP_INTRO")) {
    int pm = platform::GrabPixmap(0, 0, 1920, 1080);
    platform::SavePixmapPNG(pm, (root / "Files" / "intro.png").string());
    platform::FreePixmap(pm);
    fs::copy_file(root / "Files" / "intro.png", keep, fs::copy_options::overwrite_existing);
  }
  EXPECT_FALSE(Colourful(1800, 40, 8));  // stripes only
  EXPECT_TRUE(Colourful(360 * 1920 / 1600, 270 * 1080 / 900, 40));
  EXPECT_TRUE(Colourful(1240 * 1920 / 1600, 630 * 1080 / 900, 40));
  platform::Flip(0);

  auto log = Log();
  EXPECT_TRUE(InOrder(log, {"Morvalen's Quillbrook Engine", "Week #249", "#249 : Voltrick 2.2 Wilder Chance Events",
                            "Loading", "\tReading Setup File", "Setting Audio Driver", "Set Audio Driver",
                            "\tRequested Resolution : 1920x1080", "Applying Graphical Settings",
                            "\tUsing OpenGL Driver", "\tResolution : 1920x1080,0", "\tWidescreen mode!", "Loading : Common Objects",
                            "\tDefault Fonts", "\tDefault Icons", "\tLogos", "\tBadgeGet",
                            "Switching to Game Folder", "Loading Sound effects", "Sounds loaded",
                            "-=-=-=-=-=-=-=-=-=-=-=-=-=-"}));
  for (const auto& l : log) EXPECT_EQ(l.find(".ttf"), std::string::npos) << "a shipped font failed: " << l;
}

TEST_F(DisplayStep, FullScreenAtTheSizeInSetupIni) {
  StartUp("Fullscreen = True\r\nWidth=1920\r\nHeight=1080\r\n");
  EXPECT_EQ(std::pair(platform::GraphicsWidth(), platform::GraphicsHeight()), std::pair(1920, 1080));
  EXPECT_EQ(std::tuple(JScrw, JScrh, Options[2]), std::tuple(1600, 900, 1));
  auto log = Log();
  auto line = std::find_if(log.begin(), log.end(), [](auto& l) { return l.starts_with("\tResolution : "); });
  ASSERT_NE(line, log.end());
  EXPECT_NE(*line, "\tResolution : 1920x1080,0") << "full screen was not offered";
  EXPECT_TRUE(comments.Empty());
  // Back to a window; 800 x 600 is not offered, so the size stays.
  Options[1] = 0, Options[5] = 800, Options[6] = 600;
  platform::ChangeDir("../");
  OpenLog();
  platform::ChangeDir(GameFolder());
  ChangeRes();
  EXPECT_EQ(std::tuple(platform::GraphicsWidth(), Options[5], Options[6]), std::tuple(1920, 1920, 1080));
  EXPECT_TRUE(InOrder(Log(), {"Applying Graphical Settings", "\tChanged Graphics Mode ingame.",
                              "\tResolution : 1920x1080,0"}));
}
