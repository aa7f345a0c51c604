// Composition: the seeds and draws of the rule picks, section lengths, row
// values, mute corrections and the repetition of a song from its seed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/random.h"
#include "qzvm_fixture.h"

namespace {

using PatternTest = QzvmTest;

// Forty distinct lines per section, so a pick shows which line number it drew.
std::string ManyLines(const std::string& header, const std::string& stretch, const std::string& stem) {
  std::string f = header + "\n" + stretch + "\n";
  for (int n = 1; n <= 40; ++n)
    f += "\"" + stem + std::to_string(n % 10) + std::string(n / 10 + 1, 'q') + "\"\n";
  return f;
}

std::string Twice(const std::string& s) {
  std::string out;
  for (char c : s) out += std::string(1, c) + " ";
  return out;
}

int Shifted(int seed) { return static_cast<int>(static_cast<uint32_t>(seed) << 10); }

// The pick of rule section s: seeded with the shifted seed plus `offset`,
// `discard` draws thrown away, then the line number (and the stretch value).
struct Pick {
  std::string line;
  int stretch;
};
Pick ExpectedPick(int seed, int offset, int discard, int s, bool stretched) {
  platform::SeedRnd(static_cast<int>(static_cast<uint32_t>(Shifted(seed)) + static_cast<uint32_t>(offset)));
  for (int i = 0; i < discard; ++i) platform::Rand(0, 1000);
  int n = platform::Rand(1, QZVM_Many[s]);
  int stretch = stretched ? platform::Rand(0, 2) : -1;
  return {QZVM_Set[s * 1000 + n], stretch};
}

TEST_F(PatternTest, FirstSectionSeedsDrawsAndStretches) {
  WriteSong("P", ManyLines("[DRUMS]", "Stretch Random+", "1") + ManyLines("[CHORDS]", "", "w") +
                     ManyLines("[BASS]", "Stretch false", "e") + ManyLines("[MELODY]", "", "r") +
                     ManyLines("[ACCOMPANY]", "stretch DOUBLE", "t"));
  QZVM_PatternHave[1] = 3;
  QZVM_PatternHave[2] = 5;
  QZVM_PatternHave[3] = 0;
  const int seed = 123457;
  QZVM_NewSong("P", seed, 100);
  std::string chord = QZVM_Chord, drumA = QZVM_DrumloopA, drumB = QZVM_DrumloopB, bass = QZVM_BassBeat;
  std::string melody = QZVM_MelodyBeat, accompany = QZVM_MelodyBeatB;
  int leftState = platform::RndSeed();
  std::array<int, 20> mute, ahead, go;
  for (int t = 0; t < 20; ++t)
    mute[t] = QZVM_Mute[t], ahead[t] = QZVM_MuteAhead[t], go[t] = QZVM_MuteAheadGo[t];

  // The song start's own 20 draws become the first section's mute states.
  std::array<int, 20> first;
  platform::SeedRnd(Shifted(seed));
  for (int t = 0; t < 20; ++t) first[t] = platform::Rand(0, 1);
  for (int t = 5; t < 20; ++t) EXPECT_EQ(mute[t], first[t]) << t;  // 0..4 may be corrected

  // The first pattern's own seed is the shifted seed - 2 (positions -1, -1).
  platform::SeedRnd(Shifted(seed) - 2);
  EXPECT_EQ(QZVM_PatternUse[1], platform::Rand(1, 3));
  EXPECT_EQ(QZVM_PatternUse[2], platform::Rand(1, 5));
  int use3 = platform::Rand(1, 0);
  EXPECT_EQ(QZVM_PatternUse[3], use3);

  Pick c = ExpectedPick(seed, 14, 13, 1, false);
  EXPECT_EQ(chord, c.line);
  // The 40 mute draws continue from the chord pick's state.
  for (int t = 0; t < 20; ++t) {
    EXPECT_EQ(ahead[t], platform::Rand(0, 1)) << t;
    EXPECT_EQ(go[t], platform::Rand(1, 2)) << t;
  }
  Pick a = ExpectedPick(seed, 4, 3, 0, true);
  Pick b = ExpectedPick(seed, 8, 7, 0, true);
  // RANDOM+: value 0 as written, 1 twofold, 2 fourfold.
  auto randomPlus = [](const Pick& p) {
    return p.stretch == 0 ? p.line : (p.stretch == 1 ? Twice(p.line) : Twice(Twice(p.line)));
  };
  EXPECT_EQ(drumA, randomPlus(a));
  EXPECT_EQ(drumB, randomPlus(b));
  Pick bs = ExpectedPick(seed, 14, 13, 2, true);
  EXPECT_EQ(bass, bs.line);  // FALSE
  Pick m = ExpectedPick(seed, 20, 19, 3, true);
  EXPECT_EQ(melody, Twice(m.line));  // no stretch line: twofold
  Pick ac = ExpectedPick(seed, 30, 29, 4, true);
  EXPECT_EQ(accompany, Twice(Twice(ac.line)));  // DOUBLE: fourfold
  // The caller's next draws continue from the accompaniment pick.
  EXPECT_EQ(leftState, platform::RndSeed());
  // Equal line counts in chords and bass: the same line number.
  EXPECT_EQ(chord.substr(0, 1), "w");
  EXPECT_EQ(bass.substr(1), chord.substr(1));
}

// Late in a song the picks still discard SongAt * 4 + k draws, one by one
// or not: the outcome is the same.
TEST_F(PatternTest, LateSectionPicksDiscardTheirDraws) {
  WriteSong("P",
            ManyLines("[DRUMS]", "", "1") + ManyLines("[CHORDS]", "", "w") + ManyLines("[BASS]", "", "e"));
  const int seed = 99;
  QZVM_NewSong("P", seed, 100);
  while (QZVM_SongAt < 700) QZVM_NextPattern();
  while (QZVM_PatternAt != 1) QZVM_NextPattern();
  int at = QZVM_SongAt;
  std::string chord = QZVM_Chord, drumB = QZVM_DrumloopB;
  EXPECT_EQ(chord, ExpectedPick(seed, 1 + at + 13, at * 4 + 13, 1, false).line);
  Pick b = ExpectedPick(seed, 1 + at + 7, at * 4 + 7, 0, true);
  EXPECT_EQ(drumB, Twice(b.line));
}

// Records what a song composes, pattern by pattern.
struct Take {
  std::vector<float> rows;
  std::vector<int> state;
};
Take Compose(int seed, int patterns, bool interfere) {
  Take take;
  QZVM_NewSong("Song", seed, 100);
  for (int p = 0; p < patterns; ++p) {
    take.rows.insert(take.rows.end(), QZVM_Pattern, QZVM_Pattern + 350);
    for (int t = 0; t < 20; ++t) {
      take.state.push_back(QZVM_Mute[t]);
      take.state.push_back(QZVM_MuteAhead[t]);
      take.state.push_back(QZVM_MuteAheadGo[t]);
    }
    for (int k = 1; k <= 3; ++k) take.state.push_back(QZVM_PatternUse[k]);
    if (interfere) {  // the game draws and reseeds between two patterns
      platform::SeedRnd(p * 7919 + 1);
      for (int i = 0; i < p % 5; ++i) platform::Rand(0, 100);
    }
    QZVM_NextPattern();
  }
  return take;
}

const char* kSong =
    "[DRUMS]\nStretch Random+\n\"1030\"\n\"10301130\"\n\"3 3 3 35\"\n[CHORDS]\n\"qqrt\"\n\"qerteeqq\"\n"
    "\"qqqqrrrrttttqqqq\"\n[BASS]\nSTRETCH RANDOM\n\"q tq\"\n\"qqiq\"\n\"q  t  i \"\n[MELODY]\n\"qwer\"\n"
    "[ACCOMPANY]\n\"qet\"\n";

TEST_F(PatternTest, SongRepeatsFromItsSeedWhateverElseDraws) {
  WriteSong("Song", kSong);
  QZVM_PatternHave[1] = 2;
  QZVM_PatternHave[2] = 1;
  QZVM_PatternHave[3] = 3;
  Take plain = Compose(4242, 40, false);
  Take disturbed = Compose(4242, 40, true);
  EXPECT_EQ(plain.rows, disturbed.rows);
  EXPECT_EQ(plain.state, disturbed.state);
  Take shifted = Compose(4242 + (1 << 21), 40, true);
  EXPECT_EQ(plain.rows, shifted.rows);
  EXPECT_EQ(plain.state, shifted.state);
  Take other = Compose(4243, 40, false);
  EXPECT_NE(plain.rows, other.rows);
}

TEST_F(PatternTest, SectionLengthFollowsTheChordProgression) {
  struct Case {
    std::string chord;
    std::vector<int> patternAt;  // after each further call
  };
  const std::vector<Case> cases = {
      {"qqqqrrrrttttqqqq", {2, 3, 4, 1, 2}}, {"qqrrtt", {1, 1, 1}}, {"qqr", {1, 1}}, {"qqrrttqq", {2, 1, 2}}};
  for (const Case& c : cases) {
    WriteSong("C", "[DRUMS]\n\"1\"\n[CHORDS]\n\"" + c.chord + "\"\n[BASS]\n\"q\"\n");
    QZVM_NewSong("C", 9, 100);
    EXPECT_EQ(QZVM_Chord, c.chord);
    for (size_t i = 0; i < c.patternAt.size(); ++i) {
      QZVM_NextPattern();
      EXPECT_EQ(QZVM_PatternAt, c.patternAt[i]) << c.chord << " call " << i;
      EXPECT_EQ(QZVM_SongAt, static_cast<int>(i) + 1);
    }
  }
}

TEST_F(PatternTest, RowValuesOfDrumAndTuneStrings) {
  const std::string drums = "12345678x0 9";  // 12 characters
  std::string tune =
      std::string(16, 'q') + "w" + std::string(14, 'e') + "z" + std::string(15, ' ') + "%";  // 48
  WriteSong("V", "[DRUMS]\nStretch FALSE\n\"" + drums +
                     "\"\n[CHORDS]\n\"qqqqrrrr\"\n[BASS]\nStretch FALSE\n\"" + tune +
                     "\"\n[MELODY]\nStretch FALSE\n\"" + tune + "\"\n");
  QZVM_NewSong("V", 5, 100);
  ASSERT_EQ(QZVM_DrumloopA, drums);
  const float digit[12] = {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 9};
  for (int r = 0; r < 64; ++r) {
    EXPECT_EQ(QZVM_Pattern[r], digit[r % 12]) << r;
    EXPECT_EQ(QZVM_Pattern[70 + r], digit[r % 12]) << r;
  }
  EXPECT_EQ(QZVM_Pattern[16], 5.0f);
  EXPECT_EQ(QZVM_Pattern[140 + 16], QZVM_NoteVal("w"));
  EXPECT_EQ(QZVM_Pattern[140 + 31], 0.0f);  // "z"
  EXPECT_EQ(QZVM_Pattern[140 + 47], 0.0f);  // "%"
  EXPECT_EQ(QZVM_Pattern[140 + 48], 1.0f);  // the string runs on
  QZVM_NextPattern();                       // second pattern of the section
  ASSERT_EQ(QZVM_PatternAt, 2);
  EXPECT_EQ(QZVM_Pattern[140], QZVM_NoteVal("w"));  // its 17th character on row 0
  EXPECT_EQ(QZVM_Pattern[210], QZVM_NoteVal("w"));
  EXPECT_EQ(QZVM_Pattern[12], 1.0f);  // drums start again each pattern
}

TEST_F(PatternTest, PatternWithoutSectionStartLeavesTheGeneratorFreshlySeeded) {
  WriteSong("N", "[DRUMS]\n\"1\"\n[CHORDS]\n\"qqqqrrrr\"\n[BASS]\n\"q\"\n");
  QZVM_NewSong("N", 77, 100);
  platform::SeedRnd(5);
  QZVM_NextPattern();  // PatternAt 1 -> 2, SongAt 0 -> 1: no section start
  EXPECT_EQ(platform::RndSeed(), Shifted(77) + 1 + 0);
}

// Copied mute states that silence both drums, or both bass and lead, are
// corrected with one draw each, from the state the 40 mute draws leave.
TEST_F(PatternTest, MuteCorrections) {
  WriteSong("M", "[DRUMS]\n\"1\"\n[CHORDS]\n\"q\"\n[BASS]\n\"q\"\n");
  struct Case {
    std::array<int, 4> ahead;  // MuteAhead of tracks 0..3 before the section start
  };
  for (Case c : {Case{{1, 1, 0, 0}}, Case{{1, 1, 1, 1}}, Case{{0, 1, 1, 1}}, Case{{0, 0, 0, 0}}}) {
    QZVM_NewSong("M", 31, 100);
    for (int t = 0; t < 4; ++t) QZVM_MuteAhead[t] = c.ahead[t];
    int songAt = QZVM_SongAt, patternAt = QZVM_PatternAt;
    QZVM_NextPattern();  // a one-letter progression: every pattern starts a section
    // Replay the draws: the chord pick, then the 40 mute draws.
    platform::SeedRnd(Shifted(31) + 1 + (songAt + 1) + 13);
    for (int i = 0; i < (songAt + 1) * 4 + 13; ++i) platform::Rand(0, 1000);
    platform::Rand(1, 1);
    for (int i = 0; i < 40; ++i) platform::Rand(0, 1);
    std::array<int, 4> expect = c.ahead;
    if (expect[0] && expect[1]) expect[platform::Rand(0, 1)] = 0;
    if (expect[2] && expect[3]) expect[platform::Rand(2, 3)] = 0;
    for (int t = 0; t < 4; ++t) EXPECT_EQ(QZVM_Mute[t], expect[t]) << t;
    EXPECT_EQ(patternAt, 1);
  }
}

}  // namespace
