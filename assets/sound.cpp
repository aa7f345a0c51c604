// Synthesis building blocks and the WAV writer.
#include "sound.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace {
constexpr double kTau = 6.283185307179586;
}

uint32_t Rng::Next() {
  state ^= state >> 12;
  state ^= state << 25;
  state ^= state >> 27;
  return uint32_t((state * 0x2545F4914F6CDD1Dull) >> 32);
}
float Rng::Unit() { return float(Next() >> 8) / float(1u << 24); }
float Rng::Signed() { return Unit() * 2.f - 1.f; }

float Adsr(double t, double attack, double decay, float sustain, double hold, double release) {
  if (t < 0) return 0;
  auto held = [&](double u) -> double {
    if (u < attack) return u / attack;
    if (u < attack + decay) return 1 - (1 - sustain) * (u - attack) / decay;
    return sustain;
  };
  if (t < hold) return float(held(t));
  double r = (t - hold) / release;
  return r >= 1 ? 0.f : float(held(hold) * (1 - r));
}

float Perc(double t, double attack, double tau) {
  if (t < 0) return 0;
  if (t < attack) return float(t / attack);
  return float(std::exp(-(t - attack) / tau));
}

float Sine(double p) { return float(std::sin(kTau * (p - std::floor(p)))); }

float Tri(double p) {
  double f = p - std::floor(p);
  return float(f < 0.5 ? 4 * f - 1 : 3 - 4 * f);
}

namespace {
// PolyBLEP: rounds off a step at phase 0 over one sample step dp.
double Blep(double t, double dp) {
  if (t < dp) {
    t /= dp;
    return t + t - t * t - 1;
  }
  if (t > 1 - dp) {
    t = (t - 1) / dp;
    return t * t + t + t + 1;
  }
  return 0;
}
}  // namespace

float Saw(double p, double dp) {
  double f = p - std::floor(p);
  return float(2 * f - 1 - Blep(f, std::abs(dp)));
}

float Square(double p, double dp, double duty) {
  double f = p - std::floor(p);
  double g = f - duty;
  g -= std::floor(g);
  double v = (f < duty ? 1 : -1) + Blep(f, std::abs(dp)) - Blep(g, std::abs(dp));
  return float(v);
}

float LowPass::Run(float x, float cutoffHz) {
  float k = 1.f - float(std::exp(-kTau * std::clamp(cutoffHz, 1.f, 20000.f) / kRate));
  z += (x - z) * k;
  return z;
}

float HighPass::Run(float x, float cutoffHz) {
  float k = float(std::exp(-kTau * std::clamp(cutoffHz, 1.f, 20000.f) / kRate));
  z = k * (z + x - last);
  last = x;
  return z;
}

void MixInto(Wave& dst, const Wave& src, size_t at, float gain) {
  if (dst.s.size() < at + src.s.size()) dst.s.resize(at + src.s.size(), 0.f);
  for (size_t i = 0; i < src.s.size(); ++i) dst.s[at + i] += src.s[i] * gain;
}

float Peak(const Wave& w) {
  float p = 0;
  for (float v : w.s) p = std::max(p, std::abs(v));
  return p;
}

void Normalize(Wave& w, float peak) {
  float p = Peak(w);
  if (p <= 0) return;
  float k = peak / p;
  for (float& v : w.s) v *= k;
}

void Declick(Wave& w, double fadeIn, double fadeOut) {
  size_t n = w.s.size();
  size_t a = std::min(n, size_t(fadeIn * kRate)), b = std::min(n, size_t(fadeOut * kRate));
  for (size_t i = 0; i < a; ++i) w.s[i] *= float(i) / float(a);
  for (size_t i = 0; i < b; ++i) w.s[n - 1 - i] *= float(i) / float(b);
}

namespace {

void Put16(std::string& b, uint32_t v) { b += char(v & 255), b += char((v >> 8) & 255); }
void Put32(std::string& b, uint32_t v) { Put16(b, v & 0xFFFF), Put16(b, v >> 16); }

void WritePcm(const Out& out, const std::string& rel, const std::vector<const Wave*>& ch) {
  size_t frames = ch[0]->size();
  for (auto* w : ch)
    if (w->size() != frames) throw std::runtime_error("channels differ in length: " + rel);
  uint32_t nch = uint32_t(ch.size()), bytes = uint32_t(frames * nch * 2);
  std::string b;
  b += "RIFF", Put32(b, 36 + bytes), b += "WAVE";
  b += "fmt ", Put32(b, 16), Put16(b, 1), Put16(b, nch), Put32(b, kRate), Put32(b, kRate * nch * 2);
  Put16(b, uint16_t(nch * 2)), Put16(b, 16);
  b += "data", Put32(b, bytes);
  for (size_t i = 0; i < frames; ++i)
    for (auto* w : ch) {
      long v = std::lround(std::clamp(w->s[i], -1.f, 1.f) * 32767.f);
      Put16(b, uint32_t(uint16_t(int16_t(v))));
    }
  WriteText(out, rel, b);
}

}  // namespace

void WriteWav(const Out& out, const std::string& rel, const Wave& w) { WritePcm(out, rel, {&w}); }

void WriteWavStereo(const Out& out, const std::string& rel, const Wave& left, const Wave& right) {
  WritePcm(out, rel, {&left, &right});
}
