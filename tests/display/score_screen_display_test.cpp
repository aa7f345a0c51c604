// The score history screen and the name entry on a real window, with the
// generated fonts, icons and badges: what reaches the pixels. Each test also
// leaves a screenshot in build/test_shots/ to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "framework/name_entry.h"
#include "framework/score_file.h"
#include "framework/score_graph.h"
#include "framework/scores.h"
#include "framework/tables.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/testing/scripted_input.h"

using namespace fw;
namespace fs = std::filesystem;

namespace {
using Rgb = std::array<int, 3>;

class ScoreScreenDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("voltrick_scoreshot_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Files" / "249");
    fs::create_directories(root / "Files" / "Common");
    const fs::path data = ASSET_DATA_DIR;
    const std::string main = "Common/" + MainFont + ".ttf", sub = "Common/" + SubFont + ".ttf";
    for (const std::string& f : {main, sub, std::string("Common/icons.png"), std::string("249/badges.png")})
      fs::copy_file(data / f, root / "Files" / f);
    platform::SetProgramFolder(root);
    ASSERT_TRUE(platform::ChangeDir("Files/"));
    ASSERT_EQ(platform::Graphics(1024, 768), 1);
    platform::SetVirtualResolution(1280, 960);
    JScrw = 1280;
    JScrh = 960;
    platform::AutoMidHandle(true);
    CommonIconsF = platform::LoadAnimImage("Common/icons.png", 16, 16, 0, 64, 3);
    BadgeIcons = platform::LoadAnimImage("249/badges.png", 64, 64, 0, 16, 3);
    Font[1] = platform::LoadImageFont(main, 24);
    Font[3] = platform::LoadImageFont(main, 16);
    Font[5] = platform::LoadImageFont(sub, 96);
    Font[6] = platform::LoadImageFont(sub, 72);
    ASSERT_NE(CommonIconsF, 0);
    ASSERT_NE(BadgeIcons, 0);
    ASSERT_NE(Font[1], 0);
    DrawMax[1] = 50000;
    GameBadges = 16;
    Options[7] = 0;
    HoldMe = fscroll = 0;
    platform::ClearList(Highscores);
    input = &platform::testing::UseScriptedInput();
  }
  void TearDown() override {
    platform::ClearList(Highscores);
    High.reset();
    drawscore.reset();
    for (auto& s : HighTable) s.reset();
    platform::testing::UseSdlInput();
    platform::SetClockSource(nullptr);
    fs::remove_all(root);
  }
  // The back buffer's colour at a virtual-screen point.
  static Rgb Pixel(int vx, int vy) {
    int pm = platform::GrabPixmap(vx * 1024 / 1280, vy * 768 / 960, 1, 1);
    unsigned char* p = platform::PixmapPixels(pm);
    Rgb c{p[0], p[1], p[2]};
    platform::FreePixmap(pm);
    return c;
  }
  void Shot(const std::string& name) const {
    int pm = platform::GrabPixmap(0, 0, 1024, 768);
    ASSERT_EQ(platform::SavePixmapPNG(pm, name), 1);
    platform::FreePixmap(pm);
    fs::create_directories(SHOT_DIR);
    fs::copy_file(fs::path(platform::CurrentDir()) / name, fs::path(SHOT_DIR) / name,
                  fs::copy_options::overwrite_existing);
  }
  // A history of 60 two-player games on "Normal", "Zovoruroreviv", newest
  // first, an hour apart, the newest on 15-12-2009 at 20:30:00.
  void WriteFixture() const {
    const int64_t kLastGame = 2009 * kStampYear + 12 * kStampMonth + 15 * 86400 + 20 * 3600 + 30 * 60;
    std::ofstream out(root / "Files" / "249" / "scores.dat", std::ios::binary);
    for (int i = 0; i < 60; ++i) {
      int score = 2000 + (i * 7919) % 9000 - (i % 7 == 3 ? 1900 : 0);
      out << score << "|" << (i % 3 == 0 ? "Annika" : i % 3 == 1 ? "Bo" : "A very long player name indeed")
          << "|" << (i == 4 ? 0b1010010001 : 0) << "|" << kLastGame - 3600 * i << "|1|1|6|0\r\n"
          << score / 2 << "|" << score - score / 2 << "|0|0|0|0|0|0|0|0|12|7|3|1|4|5|9\r\n";
    }
  }
  fs::path root;
  platform::testing::ScriptedInput* input = nullptr;
};
}  // namespace

TEST_F(ScoreScreenDisplay, HistoryScreenFromAFixtureFile) {
  WriteFixture();
  ASSERT_TRUE(platform::ChangeDir("249/"));
  ASSERT_EQ(LoadScores(), 0);
  ASSERT_EQ(platform::CountList(Highscores), 60);
  platform::SetClsColor(30, 60, 120);
  platform::Cls();
  mx = 960 + 306 - 18 * 4;  // hovering the fifth newest result
  my = 500;
  Graph(320, 1, 1, 6);
  Shot("score_screen.png");
  ASSERT_TRUE(drawscore);
  EXPECT_EQ(drawscore->Badges, 0b1010010001);
  EXPECT_EQ(platform::CountList(Highscores), 54);  // the 50 newest and the 4 older ones among the best 25
  // The panel darkens the backdrop; the details panel lightens it.
  Rgb panel = Pixel(1000, 300), outside = Pixel(400, 300), details = Pixel(1200, 20);
  EXPECT_LT(panel[2], outside[2]);
  EXPECT_GT(details[0], 120);
  EXPECT_GT(details[2], outside[2]);
  // The graph's points, (255 - h, 255, 80), lie within the graph.
  auto point = [](Rgb c) { return c[1] > 200 && c[2] < 140; };
  int inGraph = 0, elsewhere = 0;
  for (int x = 940; x < 1280; x += 2)
    for (int y = 400; y < 600; y += 2) (y > 420 && y < 580 ? inGraph : elsewhere) += point(Pixel(x, y));
  EXPECT_GT(inGraph, 20);
  EXPECT_EQ(elsewhere, 0);
}

TEST_F(ScoreScreenDisplay, NameEntryTakesATypedName) {
  platform::ManualClock clock;
  platform::SetClockSource(&clock);
  MyName = "";
  platform::testing::InputFrame typing;
  typing.typed = "Rosa|Lind";
  input->At(1, typing);
  platform::testing::InputFrame enter;
  enter.keys = {13};
  input->At(400, enter);
  input->At(500, platform::testing::InputFrame{});
  EXPECT_EQ(GetPlayerName(), 0);
  EXPECT_EQ(MyName, "RosaLind");
  // The last presented frame: the striped backdrop and the green name.
  Shot("name_entry.png");
  Rgb corner = Pixel(5, 5);
  EXPECT_GT(corner[2], corner[1]);
  bool green = false;
  for (int x = 400; x < 900 && !green; x += 2)
    for (int y = 440; y < 520 && !green; y += 2) {
      Rgb c = Pixel(x, y);
      green = c[1] > 200 && c[0] < 80 && c[2] < 80;
    }
  EXPECT_TRUE(green);
  MyName = "Player";
}
