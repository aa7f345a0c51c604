// The song rule file reader and the song start. The rule file is the only
// thing besides the seed and the samples that shapes the music: every drum
// loop, chord progression and tune is one of its rule lines.
#include <climits>
#include <cstdint>

#include "musicgen/qzvm.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/text_lines.h"

namespace {

using platform::Left;
using platform::Right;
using platform::Upper;

constexpr int kSections = 5;
constexpr int kMostLines = 998;  // rule lines stored per section
const char* const kHeaders[kSections] = {"[DRUMS", "[CHORDS", "[BASS", "[MELODY", "[ACCOMPANY"};

// One trimmed line of the rule file; `section` is the current rule section
// (-1 before the first recognised header).
void ReadRuleLine(const std::string& line, int& section) {
  if (Left(line, 1) == "[") {
    std::string name = platform::Replace(Upper(line), "]", "");
    for (int s = 0; s < kSections; ++s)
      if (name == kHeaders[s]) section = s;
  }
  std::string upper = Upper(line);
  if (Left(upper, 7) == "STRETCH" && section >= 0) {
    // The endings are tested in this order; they exclude one another.
    if (Right(upper, 5) == "FALSE") QZVM_Stretch[section] = 0;
    if (Right(upper, 6) == "RANDOM") QZVM_Stretch[section] = 1;
    if (Right(upper, 7) == "RANDOM+") QZVM_Stretch[section] = 2;
    if (Right(upper, 6) == "DOUBLE") QZVM_Stretch[section] = -2;
  }
  if (Left(line, 1) == "\"" && section >= 0) {
    if (QZVM_Many[section] < INT_MAX) ++QZVM_Many[section];
    if (QZVM_Many[section] < kMostLines + 1)
      QZVM_Set[section * 1000 + QZVM_Many[section]] = platform::Replace(line, "\"", "");
  }
}

// A section that will play only rests, or that holds more lines than are
// stored, gets one line in the log, so a damaged file is easy to find.
void ReportRules(const std::string& path) {
  for (int s = 0; s < kSections; ++s) {
    std::string header = std::string(kHeaders[s]) + "]";
    int stored = QZVM_Many[s] < kMostLines ? QZVM_Many[s] : kMostLines;
    bool anyText = false;
    for (int n = 1; n <= stored && !anyText; ++n) anyText = !QZVM_Set[s * 1000 + n].empty();
    if (!anyText)
      platform::LogLine("\tSong rules " + path + ": " + header +
                        " has no rule line with text; it plays rests");
    if (QZVM_Many[s] > kMostLines)
      platform::LogLine("\tSong rules " + path + ": " + header + " has " + platform::Str(QZVM_Many[s]) +
                        " rule lines; only the first 998 are used");
  }
}

}  // namespace

int QZVM_NewSong(const std::string& name, int seed, int tempo) {
  for (int s = 0; s < kSections; ++s) {
    QZVM_Many[s] = 0;
    QZVM_Stretch[s] = -1;
  }
  std::string path = "music/" + name + ".ini";
  // A missing or unreadable rule file leaves the game silent: no seeding, no
  // draw, and the playing flag as it was.
  const int type = platform::FileType(path);
  if (type == 0) {
    platform::LogLine("\tSong rules " + path + " not found; the game plays without music");
    return 0;
  }
  platform::TextLines rules;
  if (type != 1 || !rules.Read(path)) {
    platform::LogLine("\tSong rules " + path + " cannot be read; the game plays without music");
    return 0;
  }
  int section = -1;
  for (std::string_view line : rules) ReadRuleLine(platform::Trim(std::string(line)), section);
  ReportRules(path);

  if (seed == -1) seed = platform::MilliSecs();
  // Only the low 21 bits of the seed survive the shift and the 31-bit seeding.
  platform::SeedRnd(static_cast<int>(static_cast<uint32_t>(seed) << 10));
  QZVM_SongSeed = seed;
  QZVM_StereoSeperation = 0.3f;
  QZVM_Chord.clear();
  QZVM_SongAt = -1;
  QZVM_PatternAt = -1;
  QZVM_RowAt = -1;
  QZVM_Tempo = tempo / 2;
  for (int t = 0; t < 20; ++t) QZVM_MuteAhead[t] = platform::Rand(0, 1);
  QZVM_NextPattern();
  QZVM_BeatAt = static_cast<int>(static_cast<uint32_t>(platform::MilliSecs()) + 250u);
  QZVM_Playing = 1;
  return 0;
}
