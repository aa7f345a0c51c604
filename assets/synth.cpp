// Note and drum synthesis.
#include "synth.h"

#include <cmath>

double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Wave Render(const Voice& v) {
  Wave w(v.dur + v.release);
  Rng rng(v.seed);
  LowPass lp;
  double phase = 0, total = v.dur + v.release;
  double f1 = v.freqEnd > 0 ? v.freqEnd : v.freq;
  float c1 = v.cutoffEnd > 0 ? v.cutoffEnd : v.cutoff;
  float held = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / kRate, u = t / total;
    double f = v.freq * std::pow(f1 / v.freq, u);
    if (v.vibDepth > 0) f *= std::pow(2.0, v.vibDepth / 12.0 * std::sin(6.283185307 * v.vibRate * t) * std::fmin(1.0, t * 4));
    double dp = f / kRate;
    float s = 0;
    switch (v.osc) {
      case Osc::Sine: s = Sine(phase); break;
      case Osc::Tri: s = Tri(phase); break;
      case Osc::Square: s = Square(phase, dp, 0.5); break;
      case Osc::Saw: s = Saw(phase, dp); break;
      case Osc::Pulse: s = Square(phase, dp, v.duty); break;
      case Osc::Noise: s = rng.Signed(); break;
    }
    phase += dp;
    if (v.cutoff > 0) s = lp.Run(s, float(v.cutoff * std::pow(double(c1) / v.cutoff, u)));
    float env;
    if (t < v.dur) {
      env = t < v.attack ? float(t / v.attack) : 1.f;
      if (v.decay > 0 && t >= v.attack) env = float(std::exp(-(t - v.attack) / v.decay));
      held = env;
    } else {
      env = held * float(1 - (t - v.dur) / v.release);
    }
    w.s[i] = s * env * v.gain;
  }
  return w;
}

Wave Detuned(Voice v, double cents) {
  double f = v.freq, fe = v.freqEnd;
  v.freq = f * std::pow(2.0, cents / 2400), v.freqEnd = fe * std::pow(2.0, cents / 2400);
  Wave a = Render(v);
  v.freq = f / std::pow(2.0, cents / 2400), v.freqEnd = fe / std::pow(2.0, cents / 2400);
  Wave b = Render(v);
  for (size_t i = 0; i < a.size(); ++i) a.s[i] = (a.s[i] + b.s[i]) * 0.5f;
  return a;
}

Wave Kick(float gain) {
  Voice body{.osc = Osc::Sine, .freq = 150, .freqEnd = 42, .dur = 0.28, .attack = 0.001, .decay = 0.12, .release = 0.02, .gain = gain};
  Wave w = Render(body);
  Voice click{.osc = Osc::Noise, .dur = 0.012, .attack = 0.0005, .decay = 0.004, .release = 0.002, .cutoff = 4000, .gain = 0.35f * gain};
  MixInto(w, Render(click), 0);
  return w;
}

Wave Snare(float gain, uint64_t seed) {
  Voice tone{.osc = Osc::Tri, .freq = 220, .freqEnd = 160, .dur = 0.12, .attack = 0.001, .decay = 0.05, .release = 0.02, .gain = 0.55f * gain};
  Wave w = Render(tone);
  Voice noise{.osc = Osc::Noise, .dur = 0.2, .attack = 0.001, .decay = 0.07, .release = 0.03, .cutoff = 7000, .cutoffEnd = 3000, .gain = 0.8f * gain, .seed = seed};
  Wave n = Render(noise);
  HighPass hp;
  for (float& s : n.s) s = hp.Run(s, 900);
  MixInto(w, n, 0);
  return w;
}

Wave Hat(bool open, float gain, uint64_t seed) {
  Voice noise{.osc = Osc::Noise, .dur = open ? 0.18 : 0.04, .attack = 0.0005, .decay = open ? 0.08 : 0.015, .release = 0.01, .gain = gain, .seed = seed};
  Wave n = Render(noise);
  HighPass hp;
  for (float& s : n.s) s = hp.Run(s, 7000);
  return n;
}

void Echo(Wave& w, double delay, float feedback, float mix, int repeats) {
  size_t d = size_t(delay * kRate);
  Wave dry = w;
  w.s.resize(w.size() + d * size_t(repeats), 0.f);
  float g = mix;
  for (int r = 1; r <= repeats; ++r, g *= feedback) MixInto(w, dry, d * size_t(r), g);
}
