// The song rule file reader and the song start: line forms, limits, bad
// files, seeds and tempo.
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "qzvm_fixture.h"

namespace {

using RulesTest = QzvmTest;

// One rule line in each section, so a song can start.
const std::string kMinimal =
    "[DRUMS]\n\"1\"\n[CHORDS]\n\"qqqq\"\n[BASS]\n\"q\"\n[MELODY]\n\"q\"\n[ACCOMPANY]\n\"q\"\n";

TEST_F(RulesTest, ExampleFileGivesItsCountsModesAndLines) {
  WriteSong("Ex",
            "Rules for the in-game song\r\n[Drums]\r\nStretch = Random+\r\n\"1 3 2 3\"\r\n\" 1 1 2 \"\r\n"
            "[CHORDS]\r\n\"qqte\"\r\n[Pads]\r\n\"qtqe\"\r\n[bass\r\nSTRETCH FALSE\r\n\"q q t\"\r\n"
            "[MELODY]\r\n\"qwqe\"\r\n[ACCOMPANY]\r\n\"q e t\"\r\n");
  QZVM_NewSong("Ex", 1, 100);
  const int counts[5] = {2, 2, 1, 1, 1};
  const int modes[5] = {2, -1, 0, -1, -1};
  for (int s = 0; s < 5; ++s) {
    EXPECT_EQ(QZVM_Many[s], counts[s]) << s;
    EXPECT_EQ(QZVM_Stretch[s], modes[s]) << s;
  }
  EXPECT_EQ(QZVM_Set[1], "1 3 2 3");
  EXPECT_EQ(QZVM_Set[2], " 1 1 2 ");
  EXPECT_EQ(QZVM_Set[1001], "qqte");
  EXPECT_EQ(QZVM_Set[1002], "qtqe");
  EXPECT_EQ(QZVM_Set[2001], "q q t");
  EXPECT_EQ(QZVM_Set[3001], "qwqe");
  EXPECT_EQ(QZVM_Set[4001], "q e t");
  EXPECT_EQ(QZVM_Playing, 1);
}

// Which section a rule line after the header joins; [MELODY] (3) is current before it.
TEST_F(RulesTest, HeaderForms) {
  struct Case {
    std::string header;
    int section;
  };
  const std::vector<Case> cases = {
      {"[drums]", 0},     {"[Chords", 1},   {"   [BASS]   ", 2},  {"[ACC]OMPANY]]", 4},
      {"\t[drums]\t", 0}, {"[ DRUMS ]", 3}, {"[DRUMS] extra", 3}, {"[Pads]", 3},
      {"DRUMS]", 3},      {"[]", 3},        {"[ACCOMPANY]]]", 4}, {"[melody", 3}};
  for (const Case& c : cases) {
    WriteSong("H", "[MELODY]\n" + c.header + "\n\"x\"\n");
    QZVM_NewSong("H", 1, 100);
    for (int s = 0; s < 5; ++s) {
      int expected = (s == c.section) ? 1 : 0;
      EXPECT_EQ(QZVM_Many[s], expected) << "header '" << c.header << "' section " << s;
    }
  }
}

TEST_F(RulesTest, StretchLineEndings) {
  struct Case {
    std::string lines;
    int mode;
  };
  const std::vector<Case> cases = {
      {"Stretch = Random+", 2},
      {"stretch:random", 1},
      {"STRETCHFALSE", 0},
      {"Stretch double", -2},
      {"  stretch = DOUBLE  ", -2},
      {"Stretch = notFALSE", 0},
      {"Stretch", -1},
      {"Stretch = Sometimes", -1},
      {"Stretch = RANDOM+ please", -1},
      {"Stretch False\nStretch Random\nStretch bogus", 1},
      {"Stretch Random\nStretch Random+", 2},
      {"Stretched = DOUBLE", -2},  // only the first seven letters are the key word
      {"Strech = DOUBLE", -1}};
  for (const Case& c : cases) {
    WriteSong("S", "[BASS]\n" + c.lines + "\n");
    QZVM_NewSong("S", 1, 100);
    EXPECT_EQ(QZVM_Stretch[2], c.mode) << c.lines;
    for (int s : {0, 1, 3, 4}) EXPECT_EQ(QZVM_Stretch[s], -1) << c.lines;
  }
}

TEST_F(RulesTest, RuleLineForms) {
  struct Case {
    std::string line;
    std::string text;
  };
  const std::vector<Case> cases = {{"\" 1 2 \"", " 1 2 "}, {"  \"ab\"  ", "ab"},        {"\"12\"34", "1234"},
                                   {"\"\"", ""},           {"\"a\"b\"c\"", "abc"},      {"\"a\tb\"", "a\tb"},
                                   {"\"q", "q"},           {"\"\xe9\xff\"", "\xe9\xff"}};
  for (const Case& c : cases) {
    WriteSong("R", "[CHORDS]\n" + c.line + "\n");
    QZVM_NewSong("R", 1, 100);
    EXPECT_EQ(QZVM_Many[1], 1) << c.line;
    EXPECT_EQ(QZVM_Set[1001], c.text) << c.line;
  }
}

TEST_F(RulesTest, LineEnds) {
  struct Case {
    std::string bytes;
    int drums;  // rule lines counted in [DRUMS]
  };
  const std::vector<Case> cases = {
      {"[DRUMS]\r\n\"1\"\r\n\"2\"\r\n", 2},
      {"[DRUMS]\n\"1\"\n\"2\"", 2},                     // no line end after the last line
      {std::string("[DRUMS]\0\"1\"\0\"2\"\0", 15), 2},  // NUL ends a line
      {"[DRUMS]\r\"1\"\r\"2\"\r", 2},                   // no LF anywhere: CR ends a line
      {"[DRUMS]\n\"1\"\r\"2\"\n", 1},                   // an LF in the file: a lone CR is dropped
      {"\r\n\r\n[DRUMS]\r\r\n\"1\"\n\n", 1},
      {"", 0},
  };
  for (const Case& c : cases) {
    WriteSong("L", c.bytes);
    QZVM_NewSong("L", 1, 100);
    EXPECT_EQ(QZVM_Many[0], c.drums) << testing::PrintToString(c.bytes);
  }
}

// A rule file saved with old Mac line ends is the same song as its twin.
TEST_F(RulesTest, ACrOnlyFileComposesWhatItsLfTwinComposes) {
  const std::string rules =
      "; the in-game song\n[DRUMS]\nStretch = Random+\n\"1 3 2 3\"\n\"1 1 2 3 1 2\"\n[CHORDS]\n\"qqte\"\n"
      "\"qtqe qw\"\n[BASS]\nStretch Double\n\"q q t e\"\n\"qw  er\"\n[MELODY]\n\"qwqe rt\"\n[ACCOMPANY]\n"
      "Stretch Random\n\"q e t\"\n";
  std::string crOnly = rules;
  for (char& c : crOnly)
    if (c == '\n') c = '\r';
  std::vector<float> composed[2];
  for (int twin = 0; twin < 2; ++twin) {
    ResetGenerator();
    WriteSong("Twin", twin == 0 ? rules : crOnly);
    QZVM_NewSong("Twin", 4711, 100);
    ASSERT_EQ(QZVM_Many[0], 2);
    ASSERT_EQ(QZVM_Stretch[2], -2);
    for (int p = 0; p < 12; ++p) {
      QZVM_NextPattern();
      composed[twin].insert(composed[twin].end(), std::begin(QZVM_Pattern), std::end(QZVM_Pattern));
    }
  }
  EXPECT_TRUE(composed[0] == composed[1]);
}

TEST_F(RulesTest, LinesBeforeTheFirstHeaderAndRepeatedHeaders) {
  WriteSong("P",
            "\"9\"\nStretch DOUBLE\n[Nothing]\n\"9\"\n[DRUMS]\n\"1\"\n[CHORDS]\n\"q\"\n[drums]\n\"2\"\n");
  QZVM_NewSong("P", 1, 100);
  EXPECT_EQ(QZVM_Many[0], 2);
  EXPECT_EQ(QZVM_Stretch[0], -1);
  EXPECT_EQ(QZVM_Set[2], "2");
  EXPECT_EQ(QZVM_Many[1], 1);
}

TEST_F(RulesTest, At998LinesTheRestAreCountedNotStored) {
  std::string file = "[CHORDS]\n";
  for (int n = 1; n <= 1000; ++n) file += "\"L" + std::to_string(n) + "\"\n";
  QZVM_Set[1999] = "untouched";
  QZVM_Set[2000] = "untouched";
  WriteSong("M", file);
  QZVM_NewSong("M", 1, 100);
  EXPECT_EQ(QZVM_Many[1], 1000);
  EXPECT_EQ(QZVM_Set[1998], "L998");
  EXPECT_EQ(QZVM_Set[1999], "untouched");
  EXPECT_EQ(QZVM_Set[2000], "untouched");
}

// A song start resets the counts; the texts of an earlier file stay until overwritten.
TEST_F(RulesTest, EarlierLinesStayButAreNotCounted) {
  WriteSong("A", "[BASS]\n\"q\"\n\"w\"\n");
  QZVM_NewSong("A", 1, 100);
  WriteSong("B", "[BASS]\n\"e\"\n");
  QZVM_NewSong("B", 1, 100);
  EXPECT_EQ(QZVM_Many[2], 1);
  EXPECT_EQ(QZVM_Set[2001], "e");
  EXPECT_EQ(QZVM_Set[2002], "w");
}

TEST_F(RulesTest, MissingOrUnreadableFileStartsNothingAndDrawsNothing) {
  platform::ManualClock clock;
  platform::SetClockSource(&clock);
  WriteSong("Ok", kMinimal);
  QZVM_NewSong("Ok", 7, 100);
  std::filesystem::create_directories(root / "Files" / "249" / "music" / "Dir.ini");
  std::vector<std::string> log;
  platform::SetLogSink([&log](const std::string& line) { log.push_back(line); });
  for (const char* name : {"Nothing", "Dir"}) {
    QZVM_Stretch[2] = 5;
    platform::SeedRnd(1234);
    int before = QZVM_SongSeed;
    QZVM_NewSong(name, 99, 100);
    EXPECT_EQ(platform::RndSeed(), 1234) << name;
    EXPECT_EQ(QZVM_Playing, 1) << name;  // the song before goes on
    EXPECT_EQ(QZVM_SongSeed, before) << name;
    for (int s = 0; s < 5; ++s) {
      EXPECT_EQ(QZVM_Many[s], 0) << name;
      EXPECT_EQ(QZVM_Stretch[s], -1) << name;
    }
  }
  platform::SetLogSink(nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{
                     "\tSong rules music/Nothing.ini not found; the game plays without music",
                     "\tSong rules music/Dir.ini cannot be read; the game plays without music"}));
  platform::SetClockSource(nullptr);
}

TEST_F(RulesTest, SongStartValues) {
  platform::ManualClock clock;
  clock.now = 5000;
  platform::SetClockSource(&clock);
  WriteSong("Ok", kMinimal);
  struct Case {
    int seed, tempo, songSeed, rowTime;
  };
  for (const Case& c : {Case{-1, 100, 5000, 50}, Case{0, 101, 0, 50}, Case{37171650, -3, 37171650, -1}}) {
    QZVM_NewSong("Ok", c.seed, c.tempo);
    EXPECT_EQ(QZVM_SongSeed, c.songSeed);
    EXPECT_EQ(QZVM_Tempo, c.rowTime);
    EXPECT_EQ(QZVM_BeatAt, 5250);
    EXPECT_EQ(QZVM_RowAt, -1);
    EXPECT_EQ(QZVM_PatternAt, 1);
    EXPECT_EQ(QZVM_SongAt, 0);
    EXPECT_FLOAT_EQ(QZVM_StereoSeperation, 0.3f);
    EXPECT_EQ(QZVM_Playing, 1);
  }
  platform::SetClockSource(nullptr);
}

// Empty sections, empty strings, unknown headers, a section of 2000 lines and
// characters outside the note table: the song still composes, with rests.
TEST_F(RulesTest, SectionsThatPlayOnlyRestsAreLogged) {
  std::string file = "[DRUMS]\n\"\"\n[CHORDS]\n\"q\"\n[BASS]\n";
  for (int n = 1; n <= 1000; ++n) file += "\"q\"\n";
  WriteSong("G", file);
  std::vector<std::string> log;
  platform::SetLogSink([&log](const std::string& line) { log.push_back(line); });
  QZVM_NewSong("G", 1, 100);
  platform::SetLogSink(nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{
                     "\tSong rules music/G.ini: [DRUMS] has no rule line with text; it plays rests",
                     "\tSong rules music/G.ini: [BASS] has 1000 rule lines; only the first 998 are used",
                     "\tSong rules music/G.ini: [MELODY] has no rule line with text; it plays rests",
                     "\tSong rules music/G.ini: [ACCOMPANY] has no rule line with text; it plays rests"}));
}

TEST_F(RulesTest, DamagedFilesComposeWithoutFailing) {
  std::string big = "[BASS]\n";
  for (int n = 1; n <= 2000; ++n) big += "\"q w e!\"\n";
  const std::vector<std::string> files = {
      "[DRUMS]\n[CHORDS]\n[BASS]\n[MELODY]\n[ACCOMPANY]\n",
      "[DRUMS]\n\"\"\n[CHORDS]\n\"\"\n[BASS]\n\"\"\n[MELODY]\n\"\"\n[ACCOMPANY]\n\"\"\n",
      "[WHATEVER]\n\"1234\"\n",
      big,
      "[DRUMS]\n\"abc\xff\"\n[CHORDS]\n\"!!!!\"\n[BASS]\n\"\\\\\\\"\n",
      std::string("[DRUMS]\0\"1\0\"\0[CHORDS]\"q\"\r\r\r", 26),
  };
  for (const std::string& f : files) {
    WriteSong("D", f);
    QZVM_NewSong("D", 3, 100);
    EXPECT_EQ(QZVM_Playing, 1);
    for (int p = 0; p < 20; ++p) {
      QZVM_NextPattern();
      for (int t = 0; t < 5; ++t)
        for (int r = 0; r < 64; ++r) {
          float v = QZVM_Pattern[t * 70 + r];
          EXPECT_TRUE(v >= 0.0f && v <= 9.0f) << testing::PrintToString(f);
        }
    }
  }
  EXPECT_EQ(QZVM_Many[2], 0);
}

}  // namespace
