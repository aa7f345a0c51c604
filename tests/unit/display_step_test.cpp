// The display step and the shared-asset loading against the recording
// drawing and audio layers: the mode chosen, the virtual screen, the log
// lines in order, the intro frame of the first opening, and what a later
// opening repeats.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "framework/common_assets.h"
#include "framework/display.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "framework/tables.h"
#include "framework_test_folder.h"
#include "platform/graphics.h"
#include "platform/testing/recording_audio.h"
#include "platform/testing/recording_graphics.h"

using namespace fw;
using platform::testing::DrawRecord;

namespace {
// A short mono 16-bit PCM WAV file.
std::string Wav() {
  auto le = [](uint32_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
    return s;
  };
  const uint32_t samples = 441, data = samples * 2;
  std::string w = "RIFF" + le(36 + data, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(44100, 4) +
                  le(88200, 4) + le(2, 2) + le(16, 2) + "data" + le(data, 4);
  return w + std::string(data, '\0');
}

int loadGameCalls = 0;
std::string loadGameFolder;
int RecordLoadGame() {
  ++loadGameCalls;
  loadGameFolder = platform::CurrentDir();
  ChangeRes();  // as "Apply" during the speed test would: must not nest
  return 0;
}

class DisplayStep : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx = &platform::testing::UseRecordingGraphics();
    audio = &platform::testing::UseRecordingAudio();
    gfx->FakeImage("icons.png", 128, 128);
    gfx->FakeImage("logo.png", 300, 100);
    gfx->FakeImage("Tavrune.png", 200, 100);
    gfx->FakeImage("badges.png", 256, 256);
    folder.Write("Common/badgeget.wav", Wav());
    folder.Write("249/003.wav", Wav());
    folder.Write("249/010.wav", Wav());
    DefaultOptions();
    FirstRun = 0, MostResses = 0, MyScrw = 800, MyScrh = 600, JScrw = 1280, JScrh = 960;
    loadGameCalls = 0;
    LoadGame = RecordLoadGame;
    GameName = "#249";
    OpenLog();
    platform::ChangeDir("249/");
  }
  void TearDown() override {
    LoadGame = nullptr;
    FirstRun = 0, MostResses = 0, MyScrw = 800, MyScrh = 600, JScrw = 1280, JScrh = 960;
    DefaultOptions();
    platform::ClearList(Highscores);
    MyName = "Player";
    comments.Clear();
    platform::testing::UseRealGraphics();
    platform::testing::UseSdlAudio();
  }
  std::vector<std::string> LogAfterBanner() {
    auto lines = folder.LogLines();
    return std::vector<std::string>(lines.begin() + 8, lines.end());
  }
  fwtest::TempDataFolder folder{"display"};
  platform::testing::RecordingGraphics* gfx = nullptr;
  platform::testing::RecordingAudio* audio = nullptr;
};
}  // namespace

TEST_F(DisplayStep, FirstOpeningLogsInOrderAndShowsTheIntro) {
  Options[5] = 1366, Options[6] = 768, Options[3] = 2;
  ChangeRes();
  EXPECT_EQ(LogAfterBanner(),
            (std::vector<std::string>{"", "-=-=-=-=-=-=-=-=-=-=-=-=-=-", "Applying Graphical Settings",
                                      "\tUsing OpenGL Driver", "\tResolution : 1366x768,0", "\tWidescreen mode!",
                                      "", "Loading : Common Objects", "", "Switching to Default Folder", "",
                                      "\tDefault Fonts", "\tDefault Icons", "\tLogos", "\tBadgeGet", "",
                                      "Switching to Game Folder", "", "Loading Sound effects", "\tSFX(3)",
                                      "\tSFX(10)", "Sounds loaded", "", "-=-=-=-=-=-=-=-=-=-=-=-=-=-"}));
  EXPECT_EQ(std::tuple(gfx->displayWidth, gfx->displayHeight, gfx->displayDepth), std::tuple(1366, 768, 0));
  EXPECT_EQ(std::tuple(JScrw, JScrh, Options[2], Options[3]), std::tuple(1600, 900, 1, 0));
  EXPECT_EQ(std::pair(gfx->virtualWidth, gfx->virtualHeight), std::pair(1600.0f, 900.0f));
  EXPECT_EQ(std::pair(ResolutionW[Options[4]], ResolutionH[Options[4]]), std::pair(1366, 768));
  EXPECT_EQ(loadGameCalls, 1);
  EXPECT_EQ(loadGameFolder, (folder.Files() / "249").string() + "/");
  EXPECT_EQ(platform::CurrentDir(), loadGameFolder);
  EXPECT_FALSE(std::filesystem::exists(folder.Files() / "249" / "crash.dat"));
  EXPECT_EQ(FirstRun, 1);
  EXPECT_NE(sfx[3], 0);
  EXPECT_NE(sfx[10], 0);
  EXPECT_EQ(std::count(std::begin(sfx), std::end(sfx), 0), 199);
  for (int s = 1; s <= 13; ++s) EXPECT_NE(Font[s], 0) << s;
  EXPECT_NE(CommonIconsF * CommonIcons * logo * TavruneLogo * BadgeIcons * BadgeGet, 0);

  // The intro: 91 stripes turned -45 degrees about their corner, the logos at 1.5.
  auto rects = gfx->Of(DrawRecord::Rect);
  ASSERT_EQ(rects.size(), 91u);
  EXPECT_EQ(std::tuple(rects[0].x, rects[0].y, rects[0].w, rects[0].h), std::tuple(-100.f, 0.f, 3400.f, 30.f));
  EXPECT_EQ(rects[90].y, 2700);
  EXPECT_FLOAT_EQ(rects[0].rotation, -45);
  EXPECT_EQ(std::pair(rects[0].b, rects[90].b), std::pair(50, 95));
  auto images = gfx->Of(DrawRecord::Image);
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(std::tuple(images[0].image, images[0].x, images[0].y), std::tuple(logo, 360.f, 270.f));
  EXPECT_EQ(std::tuple(images[1].image, images[1].x, images[1].y), std::tuple(TavruneLogo, 1240.f, 630.f));
  EXPECT_NEAR(images[0].cx, 360, 1e-3);  // centred on its point
  EXPECT_FLOAT_EQ(images[0].sx, 1.5f);
  EXPECT_EQ(gfx->log.front().kind, DrawRecord::Cls);
  EXPECT_EQ(gfx->flips, 1);
  ASSERT_NE(Channel[256], 0);
  EXPECT_FLOAT_EQ(audio->Calls("SetChannelVolume").back().value, 0.25f);
  EXPECT_EQ(audio->Calls("ResumeChannel").back().a, Channel[256]);
}

TEST_F(DisplayStep, LaterOpeningsCloseTheDisplayAndSkipIntroAndScores) {
  folder.Write("249/scores.dat", "410|Ann|0|0|1|2|6|0\r\n1|2|3\r\n");
  ChangeRes();
  EXPECT_EQ(MyName, "Ann");
  EXPECT_EQ(Highscores.Count(), 1);
  MyName = "Bob";
  gfx->Clear();
  gfx->flips = 0;
  audio->ClearLog();
  Options[5] = 1280, Options[6] = 800;
  ChangeRes();
  EXPECT_EQ(MyName, "Bob");
  EXPECT_EQ(Highscores.Count(), 1);
  EXPECT_EQ(gfx->flips, 0);
  EXPECT_TRUE(gfx->Of(DrawRecord::Rect).empty());
  EXPECT_TRUE(audio->Calls("ResumeChannel").empty());
  EXPECT_EQ(std::tuple(JScrw, JScrh, Options[2]), std::tuple(1440, 900, 1));
  auto lines = LogAfterBanner();
  auto at = std::find(lines.rbegin(), lines.rend(), "Applying Graphical Settings");
  ASSERT_NE(at, lines.rend());
  EXPECT_EQ(*(--at), "\tChanged Graphics Mode ingame.");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\tChanged Graphics Mode ingame."), 1);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "\tWidescreen mode B (10:16)!"), lines.end());
}

TEST_F(DisplayStep, UnlistedSizeKeepsThePreviousOne) {
  Options[5] = 1234, Options[6] = 567, Options[4] = 9;
  ChangeRes();
  EXPECT_EQ(std::tuple(Options[4], Options[5], Options[6]), std::tuple(9, 800, 600));
  EXPECT_EQ(std::tuple(gfx->displayWidth, gfx->displayHeight, JScrw, JScrh, Options[2]),
            std::tuple(800, 600, 1280, 960, 0));
}

TEST_F(DisplayStep, FullScreenAtTheDeepestDepthElseAWindowWithAComment) {
  gfx->modes = {{1024, 768, 16, 60}, {1024, 768, 24, 60}, {800, 600, 8, 60}};
  Options[1] = 1, Options[5] = 1024, Options[6] = 768;
  ChangeRes();
  EXPECT_EQ(gfx->displayDepth, 24);
  EXPECT_TRUE(comments.Empty());
  Options[5] = 800, Options[6] = 600;
  ChangeRes();
  EXPECT_EQ(std::tuple(gfx->displayWidth, gfx->displayDepth, Options[1]), std::tuple(800, 0, 1));
  ASSERT_EQ(comments.Count(), 1);
  EXPECT_EQ(comments.First()->txt, "Can't set to fullscreen in this resolution.");
  EXPECT_EQ(std::tuple(JScrw, JScrh), std::tuple(1280, 960));
}

TEST_F(DisplayStep, MissingSharedFilesGiveHandleZeroAndALogLine) {
  gfx->fakeFonts = false;
  gfx->FakeImage("icons.png", 0, 0);
  std::filesystem::remove(folder.Files() / "Common" / "badgeget.wav");
  ChangeRes();
  EXPECT_EQ(Font[1], 0);
  EXPECT_EQ(CommonIconsF, 0);
  EXPECT_EQ(BadgeGet, 0);
  EXPECT_EQ(Channel[256], 0);
  EXPECT_EQ(FirstRun, 1);
  auto lines = LogAfterBanner();
  auto mentions = [&](const std::string& name) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.rfind("\t", 0) == 0 && l.find(name) != std::string::npos;
    });
  };
  EXPECT_EQ(mentions(MainFont + ".ttf at size 24"), 1);  // Font slot 4 only
  EXPECT_EQ(mentions("badgeget.wav"), 1);
  EXPECT_EQ(mentions("icons.png"), 2);  // the filtered and the plain strip
  EXPECT_EQ(lines.back(), "-=-=-=-=-=-=-=-=-=-=-=-=-=-");
}
