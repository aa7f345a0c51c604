// Files/249/Theme.ogg: the title tune, composed here and synthesised note by note.
// 46 bars of 4/4 at 120 bpm (92 s) in A minor: an intro of pads and arpeggio, a main theme (A),
// a lifting second theme (B), a breakdown, both themes again and a closing chord.
// Drums, a filtered saw bass, offbeat chord stabs, a pad, an arpeggio and a pulse lead with echo.
#include <array>
#include <cmath>

#include "groups.h"
#include "synth.h"

namespace {

constexpr double kBpm = 120, kBeat = 60 / kBpm, kBar = 4 * kBeat;

struct Stereo {
  Wave l, r;
  // Adds `w` at time `at` seconds, `pan` from -1 (left) to 1 (right), equal-power.
  float level = 1;
  void Add(const Wave& w, double at, float gain, float pan = 0) {
    float a = (pan + 1) * 0.7853982f;
    gain *= level;
    size_t i = size_t(at * kRate + 0.5);
    MixInto(l, w, i, gain * std::cos(a));
    MixInto(r, w, i, gain * std::sin(a));
  }
};

// A chord as a root note number and the notes of its triad.
struct Chord {
  int root;                // bass note (octave 2)
  std::array<int, 3> tri;  // voicing around middle C
};
const Chord Am{45, {57, 60, 64}}, F{41, {57, 60, 65}}, C{48, {55, 60, 64}}, G{43, {55, 59, 62}}, Em{40, {55, 59, 64}},
    Dm{38, {57, 62, 65}}, E{40, {56, 59, 64}};

struct Note {
  double beat, midi, beats;
};
using Bar = std::vector<Note>;

// The lead melodies, one bar per chord (beats within the bar).
const std::vector<Bar> kThemeA = {
    {{0, 69, 1}, {1, 72, 0.5}, {1.5, 76, 1}, {2.5, 74, 0.5}, {3, 72, 1}},
    {{0, 69, 1.5}, {1.5, 72, 0.5}, {2, 77, 1}, {3, 76, 1}},
    {{0, 79, 1.5}, {1.5, 76, 0.5}, {2, 72, 1}, {3, 76, 0.5}, {3.5, 79, 0.5}},
    {{0, 74, 2}, {2, 71, 1}, {3, 74, 1}},
    {{0, 69, 1}, {1, 72, 0.5}, {1.5, 76, 1}, {2.5, 81, 1.5}},
    {{0, 79, 0.5}, {0.5, 77, 0.5}, {1, 76, 1}, {2, 72, 1}, {3, 69, 1}},
    {{0, 76, 1.5}, {1.5, 74, 0.5}, {2, 72, 1}, {3, 74, 1}},
    {{0, 71, 1}, {1, 74, 1}, {2, 79, 2}},
};
const std::vector<Bar> kThemeB = {
    {{0, 84, 1.5}, {1.5, 81, 0.5}, {2, 77, 1}, {3, 81, 1}},
    {{0, 83, 1.5}, {1.5, 79, 0.5}, {2, 74, 1}, {3, 79, 1}},
    {{0, 79, 1}, {1, 76, 1}, {2, 71, 1}, {3, 76, 1}},
    {{0, 81, 3}, {3, 76, 0.5}, {3.5, 79, 0.5}},
    {{0, 77, 1.5}, {1.5, 76, 0.5}, {2, 74, 1}, {3, 77, 1}},
    {{0, 74, 1}, {1, 79, 1}, {2, 83, 1}, {3, 86, 1}},
    {{0, 84, 1.5}, {1.5, 83, 0.5}, {2, 79, 1}, {3, 76, 1}},
    {{0, 80, 2}, {2, 83, 1}, {3, 88, 1}},
};
const std::vector<Chord> kChordsA = {Am, F, C, G, Am, F, C, G};
const std::vector<Chord> kChordsB = {F, G, Em, Am, Dm, G, C, E};

struct Section {
  const std::vector<Chord>* chords;
  const std::vector<Bar>* lead;  // null: no lead
  bool drums, bass, stabs, pad, arp;
  int bars;
  float level = 1;  // the section's loudness, so a sparse intro is not much quieter than the rest
};

class Song {
 public:
  Stereo mix;

  void Play(const Section& s) {
    mix.level = s.level;
    for (int b = 0; b < s.bars; ++b) {
      const Chord& ch = (*s.chords)[size_t(b) % s.chords->size()];
      double t0 = double(bar_) * kBar;
      if (s.drums) Drums(t0, b == s.bars - 1);
      if (s.bass) Bass(t0, ch);
      if (s.stabs) Stabs(t0, ch);
      if (s.pad) Pad(t0, ch);
      if (s.arp) Arp(t0, ch);
      if (s.lead) Lead(t0, (*s.lead)[size_t(b) % s.lead->size()]);
      ++bar_;
    }
  }
  // The last chord, held and fading.
  void Ending(const Chord& ch) {
    double t0 = double(bar_) * kBar;
    mix.level = 1;
    mix.Add(Kick(), t0, 0.8f);
    mix.Add(Render({.osc = Osc::Saw, .freq = Midi(ch.root - 12), .dur = 2.5, .attack = 0.01, .decay = 1.6, .release = 1.0, .cutoff = 500}), t0, 0.5f);
    for (int i = 0; i < 3; ++i) {
      Voice v{.osc = Osc::Saw, .freq = Midi(ch.tri[size_t(i)] + 12), .dur = 3.0, .attack = 0.02, .decay = 2.0, .release = 1.5, .cutoff = 2500, .cutoffEnd = 600};
      mix.Add(Detuned(v, 14), t0, 0.11f, -0.5f + 0.5f * float(i));
    }
    mix.Add(Render({.osc = Osc::Pulse, .freq = Midi(81), .dur = 2.0, .attack = 0.01, .decay = 1.2, .release = 1.0, .duty = 0.25, .vibRate = 5, .vibDepth = 0.12, .cutoff = 4000}),
            t0, 0.16f);
    bar_ += 2;
  }

 private:
  int bar_ = 0;

  void Drums(double t0, bool fill) {
    for (int beat = 0; beat < 4; ++beat) {
      double t = t0 + beat * kBeat;
      if (beat == 0 || beat == 2) mix.Add(Kick(), t, 0.75f);
      if (beat == 2 && !fill) mix.Add(Kick(0.6f), t + kBeat * 0.75, 0.6f);
      if (beat == 1 || beat == 3) mix.Add(Snare(1, uint64_t(7 + beat)), t, 0.5f, 0.05f);
      for (int e = 0; e < 2; ++e) mix.Add(Hat(e == 1 && beat == 3, 1, uint64_t(11 + beat * 2 + e)), t + e * kBeat / 2, e ? 0.22f : 0.13f, 0.35f);
    }
    if (fill)  // a snare roll into the next section
      for (int i = 0; i < 4; ++i) mix.Add(Snare(1, uint64_t(30 + i)), t0 + 3 * kBeat + i * kBeat / 4, 0.25f + 0.08f * float(i), -0.1f);
  }

  void Bass(double t0, const Chord& ch) {
    static const int kPattern[8] = {0, 0, 12, 0, 0, 12, 7, 12};
    for (int e = 0; e < 8; ++e) {
      Voice v{.osc = Osc::Saw, .freq = Midi(ch.root + kPattern[e]), .dur = kBeat / 2 * 0.8, .attack = 0.003, .decay = 0.25, .release = 0.03, .cutoff = 900, .cutoffEnd = 350};
      mix.Add(Render(v), t0 + e * kBeat / 2, 0.42f);
    }
  }

  void Stabs(double t0, const Chord& ch) {
    for (int beat = 0; beat < 4; ++beat)
      for (int i = 0; i < 3; ++i) {
        Voice v{.osc = Osc::Square, .freq = Midi(ch.tri[size_t(i)]), .dur = 0.09, .attack = 0.002, .decay = 0.08, .release = 0.04, .cutoff = 2600};
        mix.Add(Render(v), t0 + beat * kBeat + kBeat / 2, 0.07f, -0.45f + 0.45f * float(i));
      }
  }

  void Pad(double t0, const Chord& ch) {
    for (int i = 0; i < 3; ++i) {
      Voice v{.osc = Osc::Saw, .freq = Midi(ch.tri[size_t(i)]), .dur = kBar - 0.1, .attack = 0.35, .release = 0.3, .cutoff = 1300};
      mix.Add(Detuned(v, 16), t0, 0.1f, i == 0 ? -0.6f : i == 1 ? 0.6f : 0.f);
    }
  }

  void Arp(double t0, const Chord& ch) {
    static const int kOrder[8] = {0, 1, 2, 3, 2, 1, 0, 1};
    for (int s = 0; s < 16; ++s) {
      int k = kOrder[s % 8];
      int note = k == 3 ? ch.tri[0] + 12 : ch.tri[size_t(k)];
      Voice v{.osc = Osc::Tri, .freq = Midi(note + 12), .dur = kBeat / 4 * 0.7, .attack = 0.002, .decay = 0.08, .release = 0.03};
      mix.Add(Render(v), t0 + s * kBeat / 4, 0.17f, -0.4f);
    }
  }

  void Lead(double t0, const Bar& bar) {
    for (const Note& n : bar) {
      Voice v{.osc = Osc::Pulse, .freq = Midi(n.midi), .dur = n.beats * kBeat * 0.92, .attack = 0.01, .decay = 1.2, .release = 0.08,
              .duty = 0.3, .vibRate = 5.5, .vibDepth = 0.12, .cutoff = 3800};
      Wave w = Render(v);
      Echo(w, kBeat * 0.75, 0.35f, 0.3f, 3);
      mix.Add(w, t0 + n.beat * kBeat, 0.3f, 0.1f);
    }
  }
};

}  // namespace

void MakeTheme(const Out& out) {
  Song song;
  song.Play({&kChordsA, nullptr, false, false, false, true, true, 4, 2.0f});  // intro
  song.Play({&kChordsA, &kThemeA, true, true, true, false, false, 8});       // A
  song.Play({&kChordsB, &kThemeB, true, true, true, true, false, 8});        // B
  song.Play({&kChordsA, &kThemeA, true, true, true, false, true, 8});        // A with arpeggio
  song.Play({&kChordsA, nullptr, false, true, false, true, true, 4, 1.3f});  // breakdown
  song.Play({&kChordsB, &kThemeB, true, true, true, true, true, 8});         // B, everything
  song.Play({&kChordsA, &kThemeA, true, true, true, false, true, 4});        // A, first half
  song.Ending(Am);
  Wave& l = song.mix.l;
  Wave& r = song.mix.r;
  size_t n = std::max(l.size(), r.size());
  l.s.resize(n, 0.f), r.s.resize(n, 0.f);
  float peak = std::max(Peak(l), Peak(r));
  for (size_t i = 0; i < n; ++i) l.s[i] *= 0.85f / peak, r.s[i] *= 0.85f / peak;
  Declick(l, 0.005, 0.5), Declick(r, 0.005, 0.5);
  WriteOgg(out, "249/Theme.ogg", l, r, 0.3f);
}
