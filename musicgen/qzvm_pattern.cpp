// Pattern generation: every pattern reseeds the shared generator from the song
// seed and the song position, so a song repeats exactly whatever else draws
// from the generator between two patterns. At a section start the rule
// pickers choose the section's chord progression and rule strings.
#include <cstdint>

#include "musicgen/qzvm.h"
#include "platform/random.h"

namespace {

constexpr int kMostLines = 998;  // rule lines stored per section

// The shifted song seed plus the song position plus an offset, in 32-bit
// two's complement arithmetic.
void SeedFromSong(uint32_t offset) {
  uint32_t seed = static_cast<uint32_t>(QZVM_SongSeed) << 10;
  seed += static_cast<uint32_t>(QZVM_PatternAt) + static_cast<uint32_t>(QZVM_SongAt) + offset;
  platform::SeedRnd(static_cast<int>(seed));
}

// Line n of section s. A number outside the stored lines is clamped to them;
// a section without stored lines gives the empty text, which plays as rests.
const std::string& StoredLine(int s, int n) {
  static const std::string kNone;
  int stored = QZVM_Many[s] < kMostLines ? QZVM_Many[s] : kMostLines;
  if (stored < 1) return kNone;
  if (n < 1) n = 1;
  if (n > stored) n = stored;
  return QZVM_Set[s * 1000 + n];
}

// Throws away `count` integer draws at once. Each draw is two steps of
// s = 48271 * s mod (2^31 - 1), so the state after them is s * 48271^(2 count)
// mod (2^31 - 1): the same state as drawing them one by one, at a cost that
// does not grow with the song's length (the discards grow by 4 per pattern).
void DiscardDraws(int64_t count) {
  constexpr uint64_t kModulus = 2147483647;
  uint64_t factor = 1, base = 48271;
  for (uint64_t e = static_cast<uint64_t>(count) * 2; e != 0; e >>= 1) {
    if (e & 1) factor = factor * base % kModulus;
    base = base * base % kModulus;
  }
  uint64_t state = static_cast<uint64_t>(platform::RndSeed());
  platform::SeedRnd(static_cast<int>(state * factor % kModulus));
}

// The seeded pick common to the five pickers.
std::string PickLine(int s, int k) {
  SeedFromSong(static_cast<uint32_t>(k));
  int64_t discard = static_cast<int64_t>(QZVM_SongAt) * 4 + k;
  if (discard > 0) DiscardDraws(discard);
  int n = platform::Rand(1, QZVM_Many[s]);
  return StoredLine(s, n);
}

std::string Spread(const std::string& text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    out.push_back(c);
    out.push_back(' ');
  }
  return out;
}

// The stretch value is drawn whatever the section's mode.
std::string PickStretched(int s, int k) {
  std::string text = PickLine(s, k);
  int value = platform::Rand(0, 2);
  int mode = QZVM_Stretch[s];
  if ((mode > 0 && value > 0) || mode < 0) text = Spread(text);
  if ((mode == 2 && value == 2) || mode == -2) text = Spread(text);
  return text;
}

float DrumValue(char c) { return (c >= '0' && c <= '9') ? static_cast<float>(c - '0') : 0.0f; }

float TuneValue(char c) { return c == ' ' ? 0.0f : QZVM_NoteVal(std::string(1, c)); }

void StartSection() {
  for (int k = 1; k <= 3; ++k) QZVM_PatternUse[k] = platform::Rand(1, QZVM_PatternHave[k]);
  QZVM_PatternAt = 1;
  QZVM_Chord = QZVM_Chords(13);
  for (int t = 0; t < 20; ++t) {
    QZVM_Mute[t] = QZVM_MuteAhead[t];
    QZVM_MuteAhead[t] = platform::Rand(0, 1);
    QZVM_MuteAheadGo[t] = platform::Rand(1, 2);
  }
  // Some drum always plays, and the bass or the lead.
  if (QZVM_Mute[0] != 0 && QZVM_Mute[1] == 1) QZVM_Mute[platform::Rand(0, 1)] = 0;
  if (QZVM_Mute[2] != 0 && QZVM_Mute[3] != 0) QZVM_Mute[platform::Rand(2, 3)] = 0;
  QZVM_DrumloopA = QZVM_DrumLoop(3);
  QZVM_DrumloopB = QZVM_DrumLoop(7);
  QZVM_BassBeat = QZVM_BassRhythm(13);
  QZVM_MelodyBeat = QZVM_MelodyTune(19);
  QZVM_MelodyBeatB = QZVM_AccompanyTune(29);
}

// Drum strings start again with every pattern; tune strings run on through
// the section. An empty rule string gives rests.
void FillRows() {
  const std::string* drums[2] = {&QZVM_DrumloopA, &QZVM_DrumloopB};
  for (int t = 0; t < 2; ++t) {
    const std::string& loop = *drums[t];
    for (int r = 0; r < 64; ++r)
      QZVM_Pattern[t * 70 + r] = loop.empty() ? 0.0f : DrumValue(loop[r % loop.size()]);
  }
  const std::string* tunes[3] = {&QZVM_BassBeat, &QZVM_MelodyBeat, &QZVM_MelodyBeatB};
  int64_t start = (static_cast<int64_t>(QZVM_PatternAt) - 1) * 64;
  for (int t = 2; t < 5; ++t) {
    const std::string& tune = *tunes[t - 2];
    int64_t len = static_cast<int64_t>(tune.size());
    for (int r = 0; r < 64; ++r) {
      float v = 0.0f;
      if (len > 0) {
        int64_t pos = (start + r) % len;
        if (pos < 0) pos += len;
        v = TuneValue(tune[static_cast<size_t>(pos)]);
      }
      QZVM_Pattern[t * 70 + r] = v;
    }
  }
}

}  // namespace

int QZVM_NextPattern() {
  SeedFromSong(0);
  QZVM_SongAt = static_cast<int>(static_cast<uint32_t>(QZVM_SongAt) + 1u);
  QZVM_PatternAt = static_cast<int>(static_cast<uint32_t>(QZVM_PatternAt) + 1u);
  if (QZVM_PatternAt > static_cast<int>(QZVM_Chord.size() / 4) || QZVM_Chord.empty()) StartSection();
  FillRows();
  return 0;
}

std::string QZVM_Chords(int k) { return PickLine(1, k); }
std::string QZVM_DrumLoop(int k) { return PickStretched(0, k); }
std::string QZVM_BassRhythm(int k) { return PickStretched(2, k); }
std::string QZVM_MelodyTune(int k) { return PickStretched(3, k); }
std::string QZVM_AccompanyTune(int k) { return PickStretched(4, k); }
