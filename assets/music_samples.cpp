// Files/249/music/*.wav: the music generator's instruments. Two drum kits of eight hits
// (d1-N full, d2-N lighter: 1 kick, 2 snare, 3 closed hat, 4 open hat, 5 clap, 6 low tom,
// 7 high tom, 8 crash), and bass, lead and accompaniment notes whose rate 1.0 is a C.
#include <cmath>
#include <functional>
#include <string>

#include "groups.h"
#include "sound.h"

namespace {

constexpr double kTau = 6.283185307179586;
constexpr double kC2 = 65.406;  // the bass tonic; lead C4, accompaniment C3

// A wave of `seconds` whose sample at time t is f(t), normalised to `peak` and declicked.
Wave Render(double seconds, float peak, const std::function<float(double)>& f) {
  Wave w(seconds);
  for (size_t i = 0; i < w.size(); ++i) w.s[i] = f(double(i) / kRate);
  Normalize(w, peak);
  Declick(w, 0.0005, 0.02);
  return w;
}

// A drum whose pitch falls from `hi` to `lo` Hz (kicks and toms), with a click of noise.
Wave Thump(double lo, double hi, double sweep, double tau, double seconds, float click, float peak,
           uint64_t seed) {
  Rng rng(seed);
  double phase = 0;
  return Render(seconds, peak, [=, &rng](double t) mutable {
    phase += (lo + (hi - lo) * std::exp(-t / sweep)) / kRate;
    float body = Sine(phase) * Perc(t, 0.001, tau);
    float tick = rng.Signed() * float(std::exp(-t / 0.003)) * click;
    return float(std::tanh(1.4 * (body + tick)));
  });
}

// A snare: a short tone under a band of noise.
Wave Snare(double tone, double cut, double tau, double seconds, float peak, uint64_t seed) {
  Rng rng(seed);
  HighPass hp;
  return Render(seconds, peak, [=, &rng](double t) mutable {
    float body = Sine(tone * t) * float(std::exp(-t / 0.04)) * 0.6f;
    float noise = hp.Run(rng.Signed(), float(cut)) * Perc(t, 0.0005, tau);
    return body + noise;
  });
}

// Metal: six detuned square partials (the classic cymbal recipe) mixed with high noise.
Wave Metal(double scale, double cut, double attack, double tau, double seconds, float noiseMix, float peak,
           uint64_t seed) {
  static const double kPartials[6] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
  Rng rng(seed);
  HighPass hp1, hp2;
  return Render(seconds, peak, [=, &rng](double t) mutable {
    float m = 0;
    for (double p : kPartials) m += Square(p * scale * t, p * scale / kRate);
    float x = m / 6.f * (1 - noiseMix) + rng.Signed() * noiseMix;
    return hp2.Run(hp1.Run(x, float(cut)), float(cut)) * Perc(t, attack, tau);
  });
}

// A clap or a snap: a few quick bursts of band-passed noise, then a tail.
Wave Clap(int bursts, double spacing, double tau, double lowCut, double highCut, double seconds, float peak,
          uint64_t seed) {
  Rng rng(seed);
  HighPass hp;
  LowPass lp;
  return Render(seconds, peak, [=, &rng](double t) mutable {
    double env = 0;
    for (int b = 0; b < bursts; ++b) env = std::max(env, double(Perc(t - b * spacing, 0.0005, 0.006)));
    env = std::max(env, double(Perc(t - bursts * spacing, 0.001, tau)) * 0.8);
    return lp.Run(hp.Run(rng.Signed(), float(lowCut)), float(highCut)) * float(env);
  });
}

void DrumKits(const Out& out) {
  auto put = [&](int kit, int n, const Wave& w) {
    WriteWav(out, "249/music/d" + std::to_string(kit) + "-" + std::to_string(n) + ".wav", w);
  };
  // Kit 1: full, punchy.
  put(1, 1, Thump(48, 160, 0.035, 0.13, 0.45, 0.35f, 0.95f, 101));
  put(1, 2, Snare(185, 1200, 0.11, 0.35, 0.85f, 102));
  put(1, 3, Metal(1.9, 6000, 0.0005, 0.03, 0.15, 0.4f, 0.5f, 103));
  put(1, 4, Metal(1.9, 5500, 0.0005, 0.22, 0.7, 0.4f, 0.45f, 104));
  put(1, 5, Clap(3, 0.011, 0.10, 900, 2600, 0.4, 0.8f, 105));
  put(1, 6, Thump(88, 135, 0.07, 0.2, 0.6, 0.1f, 0.85f, 106));
  put(1, 7, Thump(140, 205, 0.06, 0.16, 0.5, 0.1f, 0.8f, 107));
  put(1, 8, Metal(1.4, 3000, 0.001, 0.55, 2.2, 0.55f, 0.5f, 108));
  // Kit 2: lighter and shorter, for layering: soft kick, rim snare, shaker, snap, congas, ride bell.
  put(2, 1, Thump(62, 130, 0.025, 0.07, 0.3, 0.15f, 0.65f, 201));
  put(2, 2, Snare(330, 2500, 0.05, 0.2, 0.55f, 202));
  put(2, 3, Metal(2.4, 8000, 0.004, 0.025, 0.1, 0.8f, 0.32f, 203));
  put(2, 4, Metal(2.4, 7000, 0.002, 0.12, 0.4, 0.7f, 0.32f, 204));
  put(2, 5, Clap(1, 0.0, 0.03, 1500, 4000, 0.15, 0.5f, 205));
  put(2, 6, Thump(200, 240, 0.02, 0.09, 0.35, 0.05f, 0.55f, 206));
  put(2, 7, Thump(300, 350, 0.02, 0.07, 0.3, 0.05f, 0.5f, 207));
  put(2, 8, Metal(3.1, 2500, 0.001, 0.35, 1.4, 0.1f, 0.35f, 208));
}

// A plucked synth bass at the tonic: a saw (or square) through two low-pass stages whose
// cut-off falls as the note decays.
Wave Bass(double tau, double bright, double duty, double seconds, float peak) {
  LowPass lp1, lp2;
  return Render(seconds, peak, [=](double t) mutable {
    double p = kC2 * t, dp = kC2 / kRate;
    float osc = duty > 0 ? Square(p, dp, duty) : Saw(p, dp);
    float sub = Sine(p) * 0.5f;
    float cut = float(180 + bright * std::exp(-t / 0.09));
    return (lp2.Run(lp1.Run(osc, cut), cut) + sub) * Perc(t, 0.003, tau);
  });
}

void Voices(const Out& out) {
  WriteWav(out, "249/music/bass1.wav", Bass(0.35, 1600, 0, 1.2, 0.8f));
  WriteWav(out, "249/music/bass2.wav", Bass(0.5, 500, 0, 1.5, 0.8f));
  WriteWav(out, "249/music/bass3.wav", Bass(0.25, 1100, 0.3, 1.0, 0.75f));
  // Lead C4: a square with a touch of vibrato. Accompaniment C3: a soft triangle-and-saw pad.
  WriteWav(out, "249/music/lead1.wav", Render(1.0, 0.6f, [](double t) {
             double p = 261.63 * t + 0.002 * std::sin(kTau * 5.5 * t);
             return Square(p, 261.63 / kRate, 0.25) * Perc(t, 0.005, 0.4);
           }));
  WriteWav(out, "249/music/accompany1.wav", Render(1.2, 0.5f, [](double t) {
             float v = Tri(130.81 * t) + 0.3f * Saw(130.81 * 1.004 * t, 130.81 / kRate);
             return v * Adsr(t, 0.03, 0.3, 0.6f, 0.8, 0.35);
           }));
}

}  // namespace

void MakeMusicSamples(const Out& out) {
  DrumKits(out);
  Voices(out);
}
