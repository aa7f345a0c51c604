// The settings file: the exact bytes written with the defaults, a round trip,
// the reader's edge cases as one table, and the log banner.
#include <gtest/gtest.h>

#include "framework/log.h"
#include "framework/settings.h"
#include "framework/tables.h"
#include "framework_test_folder.h"

using namespace fw;

namespace {
constexpr size_t kBannerLines = 8;

class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    DefaultOptions();
    AuxDrivers = {"pulseaudio", "alsa", "Null"};
    GameName = "#249 : Voltrick 2.2 Wilder Chance Events";
  }
  void TearDown() override { AuxDrivers.clear(); }
  // Log lines written after the banner.
  std::vector<std::string> Logged() {
    auto lines = folder.LogLines();
    lines.erase(lines.begin(), lines.begin() + std::min(lines.size(), kBannerLines));
    return lines;
  }
  fwtest::TempDataFolder folder{"settings"};
};
}  // namespace

TEST_F(Settings, DefaultsAreWrittenByteForByte) {
  platform::ChangeDir("249/");  // SaveIni runs from the game's folder
  SaveIni();
  EXPECT_EQ(folder.Bytes("Setup.ini"),
            "[Graphics]\r\n"
            "Fullscreen = False\r\n"
            "GFX Engine = OpenGL\r\n"
            "Width=800\r\n"
            "Height=600\r\n"
            "\r\n"
            "[Audio]\r\n"
            "Master = 50\r\n"
            "Sound = 50\r\n"
            "Music = 50\r\n"
            "AudioDriver = pulseaudio\r\n"
            "; AudioDriver = pulseaudio\r\n"
            "; AudioDriver = alsa\r\n"
            "; AudioDriver = Null\r\n"
            "\r\n"
            "[Controls]\r\n"
            "Key=0,38\r\nKey=3,37\r\nKey=5,39\r\nKey=8,40\r\n"
            "Key=10,90\r\nKey=11,88\r\nKey=12,67\r\nKey=13,86\r\n");
  EXPECT_EQ(platform::CurrentDir(), (folder.Files() / "249").string() + "/");
}

TEST_F(Settings, DefaultsOfEveryTable) {
  for (int s = 0; s < 100; ++s) {
    int want = s == 5 ? 800 : s == 6 ? 600 : (s >= 11 && s <= 13) ? 50 : 0;
    EXPECT_EQ(Options[s], want) << "slot " << s;
  }
  const int keys[][2] = {{0, 38}, {3, 37}, {5, 39}, {8, 40}, {10, 90}, {11, 88}, {12, 67}, {13, 86}};
  int bound = 0;
  for (int s = 0; s <= 100; ++s) bound += KeyV[s] != 0;
  EXPECT_EQ(bound, 8);
  for (auto& k : keys) EXPECT_EQ(KeyV[k[0]], k[1]);
}

TEST_F(Settings, SlowSystemAndEnginesAreWritten) {
  Options[1] = 1, Options[3] = 2, Options[7] = 1;
  auto lines = SetupLines();
  EXPECT_EQ(lines[1], "Fullscreen = True");
  EXPECT_EQ(lines[2], "GFX Engine = DX7");
  EXPECT_EQ(lines[5], "ESS=1 ; This is a slow system, and things must run a wee bit slower for it.  Awww..");
  Options[3] = 1;
  EXPECT_EQ(SetupLines()[2], "GFX Engine = DX9");
}

TEST_F(Settings, ReadBackRestoresEverySavedSetting) {
  Options[1] = 1, Options[3] = 2, Options[5] = 1280, Options[6] = 720, Options[7] = 1;
  Options[11] = 3, Options[12] = 97, Options[13] = 0, Options[14] = 2;
  KeyV[0] = 349, KeyV[99] = 7, KeyV[3] = 0, KeyV[45] = 310;
  int options[100], keys[101];
  std::copy(std::begin(Options), std::end(Options), options);
  std::copy(std::begin(KeyV), std::end(KeyV), keys);
  SaveIni();
  DefaultOptions();
  LoadIni();
  for (int s : {1, 3, 5, 6, 7, 11, 12, 13, 14}) EXPECT_EQ(Options[s], options[s]) << "slot " << s;
  for (int s = 0; s <= 99; ++s) {
    if (s == 3) continue;
    EXPECT_EQ(KeyV[s], keys[s]) << "key slot " << s;
  }
  EXPECT_EQ(KeyV[3], 37);  // a cleared default binding is not written, so it comes back
  EXPECT_TRUE(SetupNamedDriver());
}

TEST_F(Settings, NoFileKeepsDefaultsAndLogsNothing) {
  OpenLog();
  LoadIni();
  EXPECT_FALSE(SetupNamedDriver());
  EXPECT_EQ(Options[5], 800);
  EXPECT_TRUE(Logged().empty());
}

TEST_F(Settings, ReadingRemovesTemporaryFilesOfCutOffSaves) {
  folder.Write("Setup.ini.tmp999999999", "[Graphics]\r\nWidth=");
  folder.Write("Setup.ini.tmp", "not ours");
  folder.Write("249/Setup.ini.tmp999999999", "not beside the settings file");
  OpenLog();
  LoadIni();
  EXPECT_FALSE(std::filesystem::exists(folder.Files() / "Setup.ini.tmp999999999"));
  EXPECT_TRUE(std::filesystem::exists(folder.Files() / "Setup.ini.tmp"));
  EXPECT_TRUE(std::filesystem::exists(folder.Files() / "249" / "Setup.ini.tmp999999999"));
  EXPECT_EQ(Logged(), std::vector<std::string>{
                          "\tRemoved 1 temporary file of Setup.ini left by a save that never finished"});
}

// One "Setup.ini" per row, read over the defaults.
TEST_F(Settings, ReaderEdgeCases) {
  struct Row {
    std::string file;
    std::vector<std::pair<int, int>> options;  // slot, value expected
    std::vector<std::pair<int, int>> keys;     // KeyV slot, value expected
    std::vector<std::string> log;              // lines after "\tReading Setup File"
    bool named = false;
  };
  const std::string tenMegabytes(10 << 20, 'x');
  const Row rows[] = {
      {"", {{5, 800}}, {}, {}},
      {"  fullscreen  =  on  ", {{1, 1}}, {}, {"\tSetting to Fullscreen"}},
      {"FULLSCREEN=TrUe", {{1, 1}}, {}, {"\tSetting to Fullscreen"}},
      {"Fullscreen = False\r\nFullscreen = yes", {{1, 0}}, {}, {}},
      {"ESS=0", {{7, 1}}, {}, {"\tAssuming Emergency Slow System values."}},
      {"ESS", {{7, 1}}, {}, {"\tAssuming Emergency Slow System values."}},
      {"WIDTH", {{5, 0}}, {}, {}},
      {"Width=-1024", {{5, 1024}}, {}, {}},
      {"Width=1024abc", {{5, 1024}}, {}, {}},
      {"Width=", {{5, 0}}, {}, {}},
      {"Width=1024=768", {{5, 1024}, {6, 600}}, {}, {}},
      {"Height=$400\r\nMaster=%101", {{6, 1024}, {11, 5}}, {}, {}},
      {"Width=99999999999999999999999999\r\nHeight=-2147483648", {{5, 2147483647}, {6, 2147483647}}, {}, {}},
      {"Master=10\r\nMaster=20\r\nSound=0\r\nMusic=250", {{11, 20}, {12, 0}, {13, 250}}, {}, {}},
      {"Key=5,39", {}, {{5, 39}}, {}},
      {"Key=100,39\r\nKey=1000000,5", {}, {{100, 0}}, {}},
      {"Key=0,77", {}, {{0, 77}}, {}},
      {"Key=8", {}, {{8, 0}}, {}},
      {"Key=-7,-39\r\nKey = 99 , 5", {}, {{7, 39}, {99, 5}}, {}},
      {"Key=10,1\r\nKey=10,2", {}, {{10, 2}}, {}},
      {"GFX Engine = dx9", {{3, 1}}, {}, {"\tDirectX 9 Mode"}},
      {"GFXENGINE=DX7\r\nGfx Engine=DX10", {{3, 2}}, {}, {"\tDirectX 7 Mode"}},
      {"Colour=5\r\n[Graphics]\r\n; Width=1\r\n=7", {{5, 800}}, {}, {}},
      {"[Graphics]\rWidth=640\rHeight=480", {{5, 640}, {6, 480}}, {}, {}},  // no LF: CR ends lines
      {"Width=1024\rHeight=768\n", {{5, 1024}, {6, 600}}, {}, {}},        // an LF: a lone CR is dropped
      {"Key=5,\r77\r\n", {}, {{5, 77}}, {}},
      {std::string("Width=640\0Height=480", 20), {{5, 640}, {6, 480}}, {}, {}},
      {"Width=" + tenMegabytes + "\r\nWidth=1024", {{5, 1024}}, {}, {}},
      {"AudioDriver = alsa", {{14, 1}}, {}, {}, true},
      {"AudioDriver = ALSA", {{14, 0}}, {}, {}, true},
      {"AudioDriver = alsa\r\nAudioDriver = nothing", {{14, 1}}, {}, {}, true},
      {"AudioDriver", {{14, 0}}, {}, {}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file.substr(0, 60));
    DefaultOptions();
    folder.Write("Setup.ini", row.file);
    OpenLog();
    LoadIni();
    for (auto [slot, value] : row.options) EXPECT_EQ(Options[slot], value) << "Options " << slot;
    for (auto [slot, value] : row.keys) EXPECT_EQ(KeyV[slot], value) << "KeyV " << slot;
    EXPECT_EQ(SetupNamedDriver(), row.named);
    std::vector<std::string> want = {"\tReading Setup File"};
    want.insert(want.end(), row.log.begin(), row.log.end());
    EXPECT_EQ(Logged(), want);
  }
}

TEST_F(Settings, NumbersAreAbsoluteAndClamped) {
  const std::pair<const char*, int> rows[] = {
      {"", 0},          {"abc", 0},       {" 12", 12},  {"+12", 12},   {"-12", 12},
      {"$ff", 255},     {"$FFx", 255},    {"%1012", 5}, {"2147483647", 2147483647},
      {"2147483648", 2147483647},         {"-99999999999999999999", 2147483647},
      {"$7FFFFFFFFFFFFFFFFFFF", 2147483647}, {"12 34", 12}, {"1e5", 1},
  };
  for (auto [text, want] : rows) EXPECT_EQ(SettingNumber(text), want) << text;
}

TEST_F(Settings, GameFolderIsThreeDigits) {
  EXPECT_EQ(GameFolder(), "249/");
  GameWeek = 7;
  EXPECT_EQ(GameFolder(), "007/");
  GameWeek = 1249;
  EXPECT_EQ(GameFolder(), "249/");
  GameWeek = 249;
}

TEST_F(Settings, LogBannerLines) {
  OpenLog();
  Debug("after");
  EXPECT_EQ(folder.LogLines(),
            (std::vector<std::string>{"Morvalen's Quillbrook Engine", "----------------------------",
                                      "Week #249", "----------------------------",
                                      "#249 : Voltrick 2.2 Wilder Chance Events",
                                      "----------------------------", "", "Loading", "after"}));
  EXPECT_EQ(folder.Bytes("Debug.txt").substr(0, 30), "Morvalen's Quillbrook Engine\r\n");
}
