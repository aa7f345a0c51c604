// The sequencer: plays the due row of the current pattern on channel slots
// 0..2 (drum A, drum B, bass) and keeps the song's time, which follows the
// game's speed. Lead and accompaniment are composed but never sounded.
#include <cmath>
#include <cstdint>

#include "framework/tables.h"
#include "musicgen/qzvm.h"
#include "platform/audio.h"
#include "platform/clock.h"

namespace {

// The due time after `beat`, truncated toward zero and kept in 32 bits like
// the clock (a speed sum of 0 or less cannot stop or break the song).
int NextBeat(int beat, double speedSum) {
  double due = static_cast<double>(beat) + static_cast<double>(QZVM_Tempo) * (1.0 / speedSum);
  if (!std::isfinite(due)) return beat;
  due = std::trunc(due);
  if (due > 4.0e18) due = 4.0e18;
  if (due < -4.0e18) due = -4.0e18;
  return static_cast<int>(static_cast<uint32_t>(static_cast<int64_t>(due)));
}

// 0 inside a section; 1 on its last chord letter's first half-chord window
// (the 16-row lead-in), 2 on its last 8 rows.
int SectionEndState() {
  int64_t len = static_cast<int64_t>(QZVM_Chord.size());
  int64_t chordPos = QZVM_RowAt / 16 + (static_cast<int64_t>(QZVM_PatternAt) - 1) * 4;
  int64_t halfPos = QZVM_RowAt / 8 + (static_cast<int64_t>(QZVM_PatternAt) - 1) * 8;
  if (halfPos >= 2 * len - 1) return 2;
  if (chordPos >= len - 1) return 1;
  return 0;
}

// A track muted now comes in early when it plays in the next section.
bool Silenced(int t, int endState) {
  if (QZVM_Mute[t] != 1) return false;
  if (QZVM_MuteAhead[t] == 0 && endState == 1 && QZVM_MuteAheadGo[t] == 1) return false;
  if (QZVM_MuteAhead[t] == 0 && endState == 2 && QZVM_MuteAheadGo[t] > 0) return false;
  return true;
}

// Music volume times master volume, each read afresh for every note and kept
// within 0..100, so a damaged setting cannot overdrive the mix.
float NoteVolume() {
  auto percent = [](int v) { return v < 0 ? 0 : (v > 100 ? 100 : v); };
  int product = percent(fw::Options[13]) * percent(fw::Options[11]);
  float v = static_cast<float>(static_cast<float>(product) / 100.0f);
  return static_cast<float>(v / 100.0f);
}

// Each track sounds one note at a time: a note still sounding is cut off. A
// note whose sample slot holds no sound is a silent note: it cuts off the
// track's last note like any other but takes no channel.
void StartNote(int t, int sample, float pan, bool setRate, float rate) {
  int& slot = fw::Channel[t];
  if (slot != 0 && platform::ChannelPlaying(slot)) {
    platform::StopChannel(slot);
    slot = 0;
  }
  if (sample == 0) {
    slot = 0;
    return;
  }
  slot = platform::AllocChannel();
  platform::CueSound(sample, slot);
  if (slot == 0) return;
  platform::SetChannelPan(slot, pan);
  if (setRate) platform::SetChannelRate(slot, rate);
  platform::SetChannelVolume(slot, NoteVolume());
  platform::ResumeChannel(slot);
}

int BassSample() {
  int n = QZVM_PatternUse[1];
  return (n >= 1 && n <= 8) ? QZVM_inst[20 + n] : 0;
}

}  // namespace

int QZVM_Play() {
  if (QZVM_Playing == 0) return 0;
  if (!(platform::MilliSecs() > QZVM_BeatAt)) return 0;
  // Two single-precision operands, summed unrounded: rounding the sum to a
  // float would make 0.2 + 0.3 exactly 0.5, a row of 100 ms instead of 99.
  double speedSum = double(fw::gamespeed) + double(0.3f);
  QZVM_BeatAt = NextBeat(QZVM_BeatAt, speedSum);
  ++QZVM_RowAt;
  if (QZVM_RowAt >= 64 || QZVM_RowAt < 0) {
    QZVM_RowAt = 0;
    QZVM_NextPattern();
  }
  int endState = SectionEndState();
  int64_t chordPos = QZVM_RowAt / 16 + (static_cast<int64_t>(QZVM_PatternAt) - 1) * 4;
  std::string letter = chordPos >= 0 && chordPos < static_cast<int64_t>(QZVM_Chord.size())
                           ? QZVM_Chord.substr(chordPos, 1)
                           : "";
  float chordFactor = static_cast<float>(double(QZVM_NoteVal(letter)) * speedSum);

  for (int t = 0; t < 2; ++t) {
    int d = static_cast<int>(QZVM_Pattern[t * 70 + QZVM_RowAt]);
    if (d < 1 || d > 8 || Silenced(t, endState)) continue;
    float pan = t == 0 ? QZVM_StereoSeperation : -QZVM_StereoSeperation;
    StartNote(t, QZVM_inst[t * 10 + d], pan, false, 1.0f);
  }
  float x = QZVM_Pattern[2 * 70 + QZVM_RowAt];
  if (x != 0.0f && !Silenced(2, endState))
    StartNote(2, BassSample(), -QZVM_StereoSeperation, true, x * chordFactor);
  return 0;
}

int QZVM_Stop() {
  QZVM_Playing = 0;
  for (int n = 0; n < 20; ++n) {
    if (fw::Channel[n] != 0 && platform::ChannelPlaying(fw::Channel[n]))
      platform::StopChannel(fw::Channel[n]);
    fw::Channel[n] = 0;
  }
  return 0;
}
