// The shipped music data: every sample file is 16-bit mono 44.1 kHz PCM, and
// the song rules, read by the game's own reader, keep to what makes music:
// bars that fit the 64-row pattern and a bass made of root, fifth and octave.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "musicgen/qzvm.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

const fs::path kMusic = fs::path(ASSET_DATA_DIR) / "249" / "music";

uint32_t Le(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
  return v;
}

TEST(QzvmData, SamplesAreSixteenBitMonoAt44100) {
  std::vector<std::string> names = {"bass1", "bass2", "bass3", "lead1", "accompany1"};
  for (int kit = 1; kit <= 2; ++kit)
    for (int n = 1; n <= 8; ++n) names.push_back("d" + std::to_string(kit) + "-" + std::to_string(n));
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::ifstream f(kMusic / (name + ".wav"), std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(f)), {});
    ASSERT_GT(b.size(), 44u + 2000u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le(b, 20, 2), 1u);      // PCM
    EXPECT_EQ(Le(b, 22, 2), 1u);      // mono
    EXPECT_EQ(Le(b, 24, 4), 44100u);  // rate
    EXPECT_EQ(Le(b, 34, 2), 16u);     // bits
  }
}

// The rule lines that a section's stretch mode can make of a line of length n.
std::vector<size_t> StretchedLengths(int mode, size_t n) {
  switch (mode) {
    case 0:
      return {n};
    case 1:
      return {n, 2 * n};
    case 2:
      return {n, 2 * n, 4 * n};
    case -2:
      return {4 * n};
    default:
      return {2 * n};
  }
}

TEST(QzvmData, SongRulesFitThePatternAndFollowTheChords) {
  platform::SetProgramFolder(fs::path(ASSET_DATA_DIR).parent_path());
  ASSERT_TRUE(platform::ChangeDir("Files/249"));
  QZVM_NewSong("QZVPlat", 1, 100);
  ASSERT_EQ(QZVM_Playing, 1);
  for (int s = 0; s < 5; ++s) {
    ASSERT_GE(QZVM_Many[s], 1) << s;
    ASSERT_LE(QZVM_Many[s], 998) << s;
    for (int n = 1; n <= QZVM_Many[s]; ++n) {
      const std::string& line = QZVM_Set[s * 1000 + n];
      SCOPED_TRACE("section " + std::to_string(s) + " line \"" + line + "\"");
      ASSERT_FALSE(line.empty());
      if (s == 1) {
        EXPECT_EQ(line.size() % 4, 0u);
        for (char c : line) EXPECT_GT(QZVM_NoteVal(std::string(1, c)), 0.0f);
        continue;
      }
      for (size_t len : StretchedLengths(QZVM_Stretch[s], line.size())) EXPECT_EQ(64 % len, 0u) << len;
      for (char c : line) {
        bool fits = c == ' ';
        if (s == 0) fits = fits || (c >= '1' && c <= '8');
        if (s == 2) fits = fits || c == 'q' || c == 't' || c == 'i';
        if (s >= 3) fits = fits || QZVM_NoteVal(std::string(1, c)) > 0.0f;
        EXPECT_TRUE(fits) << c;
      }
    }
  }
}

}  // namespace
