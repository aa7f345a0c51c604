// Files/249/001.wav ... 030.wav, the game's sound effects, and Files/Common/badgeget.wav.
// Short synthesised effects: 16-bit mono 44.1 kHz, faded in and out, peaks at -1.5 dBFS.
#include <cmath>
#include <cstdio>

#include "groups.h"
#include "synth.h"

namespace {

constexpr float kPeak = 0.84f;

struct Note {
  double beat, midi, beats;
};

// A tune: each note rendered from `proto` at its pitch, placed by beat at `bpm`.
Wave Tune(const std::vector<Note>& notes, double bpm, Voice proto) {
  Wave w;
  for (const Note& n : notes) {
    Voice v = proto;
    v.freq = Midi(n.midi);
    v.freqEnd = 0;
    v.dur = n.beats * 60 / bpm;
    MixInto(w, Render(v), size_t(n.beat * 60 / bpm * kRate));
  }
  return w;
}

// Chord: several notes at once from the same voice.
Wave Chord(std::initializer_list<double> midis, Voice proto) {
  Wave w;
  for (double m : midis) {
    Voice v = proto;
    v.freq = Midi(m);
    MixInto(w, Render(v), 0, 1.f / float(midis.size()));
  }
  return w;
}

Wave Noise(double dur, float cutoff, float cutoffEnd, double decay, uint64_t seed) {
  return Render(Voice{.osc = Osc::Noise, .dur = dur, .attack = 0.002, .decay = decay, .release = 0.02, .cutoff = cutoff, .cutoffEnd = cutoffEnd, .seed = seed});
}

Wave Effect(int n) {
  switch (n) {
    case 1:  // jump from a tile: a quick rising chirp
      return Render({.osc = Osc::Pulse, .freq = 260, .freqEnd = 720, .dur = 0.11, .decay = 0.12, .release = 0.03, .duty = 0.3, .cutoff = 5000});
    case 2: {  // hard landing: a low thump with grit
      Wave w = Render({.osc = Osc::Sine, .freq = 140, .freqEnd = 45, .dur = 0.16, .attack = 0.001, .decay = 0.07, .release = 0.03});
      MixInto(w, Noise(0.08, 1800, 300, 0.03, 2), 0, 0.5f);
      return w;
    }
    case 3: {  // air hop / wing flap: a soft whoosh under a bright chirp
      Wave w = Render({.osc = Osc::Tri, .freq = 520, .freqEnd = 1250, .dur = 0.12, .decay = 0.1, .release = 0.04});
      MixInto(w, Noise(0.16, 2500, 6000, 0.06, 3), 0, 0.35f);
      return w;
    }
    case 4:  // shrink hit and any pick-up: a sparkling upward pair
      return Tune({{0, 88, 0.5}, {0.5, 95, 1}}, 900, {.osc = Osc::Square, .decay = 0.09, .release = 0.04, .cutoff = 6000});
    case 5:  // ball picked up, menu cursor: a short blip
      return Render({.osc = Osc::Square, .freq = 880, .dur = 0.045, .attack = 0.002, .decay = 0.04, .release = 0.015, .cutoff = 5000});
    case 6: {  // throw: a whoosh falling away
      Wave w = Noise(0.22, 6000, 900, 0.1, 6);
      MixInto(w, Render({.osc = Osc::Tri, .freq = 900, .freqEnd = 300, .dur = 0.15, .decay = 0.08, .release = 0.03}), 0, 0.4f);
      return w;
    }
    case 7: {  // ball kill: a zap that bursts
      Wave w = Render({.osc = Osc::Square, .freq = 1100, .freqEnd = 90, .dur = 0.3, .attack = 0.001, .decay = 0.12, .release = 0.04, .cutoff = 4000});
      MixInto(w, Noise(0.3, 5000, 400, 0.1, 7), 0, 0.6f);
      return w;
    }
    case 9:  // token collected: a coin
      return Tune({{0, 83, 0.5}, {0.5, 88, 2.5}}, 1000, {.osc = Osc::Square, .decay = 0.12, .release = 0.05, .cutoff = 7000});
    case 10:  // power-up effect: a rising arpeggio
      return Tune({{0, 72, 1}, {1, 76, 1}, {2, 79, 1}, {3, 84, 1}, {4, 88, 3}}, 1000,
                  {.osc = Osc::Pulse, .decay = 0.12, .release = 0.05, .duty = 0.25, .vibRate = 12, .vibDepth = 0.1, .cutoff = 6000});
    case 11: {  // thrown ball paints a tile: a splat and a bell
      Wave w = Noise(0.05, 3000, 800, 0.02, 11);
      MixInto(w, Render({.osc = Osc::Sine, .freq = 1320, .dur = 0.2, .attack = 0.002, .decay = 0.07, .release = 0.05}), 0, 0.7f);
      MixInto(w, Render({.osc = Osc::Sine, .freq = 1980, .dur = 0.12, .attack = 0.002, .decay = 0.04, .release = 0.04}), 0, 0.3f);
      return w;
    }
    case 12:  // walking paints a tile: a tiny plink
      return Render({.osc = Osc::Sine, .freq = 1560, .freqEnd = 1500, .dur = 0.05, .attack = 0.001, .decay = 0.02, .release = 0.02});
    case 13:  // life lost: a falling wah-wah
      return Tune({{0, 67, 1}, {1, 66, 1}, {2, 65, 2.5}}, 260, {.osc = Osc::Saw, .decay = 0.3, .release = 0.06, .vibRate = 6, .vibDepth = 0.25, .cutoff = 2400, .cutoffEnd = 700});
    case 14:  // white platform complete: a bright rising chord
      return Tune({{0, 72, 3}, {0.5, 76, 2.5}, {1, 79, 2}, {1.5, 84, 3}}, 480, {.osc = Osc::Pulse, .decay = 0.25, .release = 0.1, .duty = 0.3, .cutoff = 6000});
    case 15:  // new level: a short fanfare
      return Tune({{0, 67, 0.5}, {0.5, 72, 0.5}, {1, 76, 0.5}, {1.5, 79, 1}, {2.5, 76, 0.5}, {3, 79, 2}}, 400,
                  {.osc = Osc::Square, .decay = 0.4, .release = 0.08, .vibRate = 6, .vibDepth = 0.08, .cutoff = 4500});
    case 16: {  // player dies: a long falling sweep into noise
      Wave w = Render({.osc = Osc::Saw, .freq = 900, .freqEnd = 60, .dur = 0.5, .decay = 0.3, .release = 0.08, .vibRate = 18, .vibDepth = 0.5, .cutoff = 3000, .cutoffEnd = 400});
      MixInto(w, Noise(0.5, 2500, 200, 0.2, 16), size_t(0.05 * kRate), 0.4f);
      return w;
    }
    case 17:  // Slowdown taken / Fastforward ends: winding down
      return Render({.osc = Osc::Saw, .freq = 700, .freqEnd = 110, .dur = 0.45, .decay = 0.4, .release = 0.06, .vibRate = 9, .vibDepth = 0.3, .cutoff = 2500, .cutoffEnd = 600});
    case 18:  // Fastforward taken / Slowdown ends: winding up
      return Render({.osc = Osc::Saw, .freq = 110, .freqEnd = 900, .dur = 0.4, .attack = 0.02, .release = 0.08, .vibRate = 14, .vibDepth = 0.3, .cutoff = 600, .cutoffEnd = 4000, .gain = 0.9f});
    case 19: {  // squish: a wet low squelch
      Wave w = Render({.osc = Osc::Sine, .freq = 300, .freqEnd = 70, .dur = 0.16, .attack = 0.002, .decay = 0.08, .release = 0.04, .vibRate = 30, .vibDepth = 1.5});
      MixInto(w, Noise(0.14, 1200, 300, 0.05, 19), 0, 0.6f);
      return w;
    }
    case 20:  // bonus pay-out tick (played four times faster): a very short low blip
      return Render({.osc = Osc::Square, .freq = 440, .dur = 0.05, .attack = 0.002, .decay = 0.03, .release = 0.02, .cutoff = 3000});
    case 22:  // last spare life gone: two ominous low notes
      return Tune({{0, 45, 1}, {1, 44, 3}}, 150, {.osc = Osc::Saw, .decay = 0.6, .release = 0.2, .vibRate = 5, .vibDepth = 0.15, .cutoff = 1400});
    case 23:  // game over: a sad falling tune
      return Tune({{0, 72, 1}, {1, 67, 1}, {2, 64, 1}, {3, 69, 1.5}, {4.5, 71, 0.5}, {5, 69, 1}, {6, 68, 1}, {7, 64, 3}}, 230,
                  {.osc = Osc::Tri, .decay = 0.6, .release = 0.1, .vibRate = 5, .vibDepth = 0.12});
    case 24:  // game start: an upbeat rising jingle
      return Tune({{0, 60, 0.5}, {0.5, 64, 0.5}, {1, 67, 0.5}, {1.5, 72, 0.5}, {2, 76, 0.5}, {2.5, 79, 0.5}, {3, 84, 2}}, 360,
                  {.osc = Osc::Square, .decay = 0.25, .release = 0.06, .cutoff = 5000});
    case 25:  // level jingles: four short phrases in different moods
      return Tune({{0, 72, 1}, {1, 74, 1}, {2, 76, 1}, {3, 79, 3}}, 300, {.osc = Osc::Pulse, .decay = 0.35, .release = 0.08, .duty = 0.25, .cutoff = 5000});
    case 26:
      return Tune({{0, 69, 0.5}, {0.5, 72, 0.5}, {1, 76, 1}, {2, 74, 0.5}, {2.5, 72, 0.5}, {3, 76, 3}}, 320, {.osc = Osc::Square, .decay = 0.35, .release = 0.08, .cutoff = 4000});
    case 27:
      return Tune({{0, 79, 0.5}, {0.5, 76, 0.5}, {1, 72, 0.5}, {1.5, 76, 0.5}, {2, 79, 0.5}, {2.5, 84, 3}}, 340, {.osc = Osc::Tri, .decay = 0.4, .release = 0.08, .vibRate = 7, .vibDepth = 0.1});
    case 28:
      return Tune({{0, 65, 1}, {1, 69, 1}, {2, 72, 0.5}, {2.5, 74, 0.5}, {3, 77, 3}}, 300, {.osc = Osc::Pulse, .decay = 0.35, .release = 0.08, .duty = 0.4, .cutoff = 4500});
    case 29: {  // boss level: a dark, heavy minor phrase over a low drone
      Wave w = Tune({{0, 57, 1}, {1, 60, 1}, {2, 63, 1}, {3, 62, 0.5}, {3.5, 60, 0.5}, {4, 57, 3}}, 240,
                    {.osc = Osc::Saw, .decay = 0.5, .release = 0.1, .vibRate = 5, .vibDepth = 0.15, .cutoff = 1800});
      MixInto(w, Render({.osc = Osc::Saw, .freq = Midi(33), .dur = 1.6, .attack = 0.05, .decay = 1.2, .release = 0.2, .cutoff = 500}), 0, 0.7f);
      return w;
    }
    case 30: {  // Balls power-up: a flurry of bouncing boings
      Wave w;
      for (int i = 0; i < 5; ++i)
        MixInto(w, Render({.osc = Osc::Sine, .freq = 300 + 90.0 * i, .freqEnd = 900 + 120.0 * i, .dur = 0.09, .attack = 0.002, .decay = 0.06, .release = 0.03}),
                size_t(0.07 * i * kRate), 0.8f);
      return w;
    }
  }
  return Wave();
}

// The badge jingle: a bright arpeggio with a sparkle on top and a little echo.
Wave BadgeJingle() {
  Wave w = Tune({{0, 72, 0.5}, {0.5, 76, 0.5}, {1, 79, 0.5}, {1.5, 84, 0.5}, {2, 88, 3}}, 480,
                {.osc = Osc::Pulse, .decay = 0.3, .release = 0.08, .duty = 0.3, .cutoff = 6000});
  MixInto(w, Chord({84, 88, 91}, {.osc = Osc::Tri, .dur = 0.5, .attack = 0.01, .decay = 0.35, .release = 0.15}), size_t(0.25 * kRate), 0.6f);
  Echo(w, 0.12, 0.4f, 0.35f, 3);
  return w;
}

void Finish(const Out& out, const std::string& rel, Wave w) {
  Declick(w, 0.001, 0.01);
  Normalize(w, kPeak);
  WriteWav(out, rel, w);
}

}  // namespace

void MakeSounds(const Out& out) {
  for (int n = 1; n <= 30; ++n) {
    if (n == 8 || n == 21) continue;  // numbers the game never plays
    char name[16];
    std::snprintf(name, sizeof name, "249/%03d.wav", n);
    Finish(out, name, Effect(n));
  }
  Finish(out, "Common/badgeget.wav", BadgeJingle());
}
