// Instruments for effects and music: one synthesised note (`Voice`), noise bursts, drums, and a
// little echo. Everything renders into mono `Wave`s at kRate; the same settings give the same samples.
#pragma once

#include "sound.h"

enum class Osc { Sine, Tri, Square, Saw, Pulse, Noise };

struct Voice {
  Osc osc = Osc::Square;
  double freq = 440;       // Hz at the start
  double freqEnd = 0;      // Hz at the end (exponential glide); 0 keeps `freq`
  double dur = 0.2;        // seconds the note is held, before its release
  double attack = 0.004;   // seconds
  double decay = 0;        // time constant of an exponential fade while held; 0 holds at full level
  double release = 0.03;   // seconds of linear fade after `dur`
  double duty = 0.25;      // Pulse only
  double vibRate = 0, vibDepth = 0;  // Hz and semitones
  float cutoff = 0;        // one-pole low-pass in Hz; 0 = none
  float cutoffEnd = 0;     // low-pass at the end (glides like freq); 0 keeps `cutoff`
  float gain = 1;
  uint64_t seed = 1;       // noise seed
};

double Midi(double note);  // note number -> Hz (69 = A 440)
Wave Render(const Voice& v);
// Layered: the same note an octave-detuned pair (rich leads and pads), `cents` apart.
Wave Detuned(Voice v, double cents);
// Drums.
Wave Kick(float gain = 1);
Wave Snare(float gain = 1, uint64_t seed = 7);
Wave Hat(bool open, float gain = 1, uint64_t seed = 11);
// Feedback delay: each repeat `delay` seconds later and `feedback` times quieter, mixed in at `mix`.
void Echo(Wave& w, double delay, float feedback, float mix, int repeats = 4);
