// The sound toolkit: a mono sample buffer, a seeded noise source, envelopes, oscillators and simple
// filters for effects and instruments, and the WAV and Ogg Vorbis writers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "out.h"

constexpr int kRate = 44100;

// Mono float samples at kRate, nominally within -1..1.
struct Wave {
  std::vector<float> s;
  explicit Wave(double seconds = 0) : s(size_t(seconds * kRate + 0.5), 0.f) {}
  size_t size() const { return s.size(); }
  double Seconds() const { return double(s.size()) / kRate; }
};

// A fixed-seed generator (xorshift64*) so noise is the same on every run.
struct Rng {
  uint64_t state;
  explicit Rng(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint32_t Next();
  float Unit();    // 0..1
  float Signed();  // -1..1
};

// Attack-decay-sustain-release level at time t (seconds) for a note held `hold` seconds.
float Adsr(double t, double attack, double decay, float sustain, double hold, double release);
// Exponential decay from 1 with the given time constant, after a short linear attack.
float Perc(double t, double attack, double tau);

// Band-limited-ish oscillators of phase p in cycles (any real; the fraction is used).
float Sine(double p);
float Tri(double p);
float Saw(double p, double dp);     // dp = phase step per sample, softens the jump
float Square(double p, double dp, double duty = 0.5);

// One-pole filters, state kept in the struct.
struct LowPass {
  float z = 0;
  float Run(float x, float cutoffHz);
};
struct HighPass {
  float z = 0, last = 0;
  float Run(float x, float cutoffHz);
};

// Mixes `src` into `dst` from sample `at`, times `gain` (grows dst as needed).
void MixInto(Wave& dst, const Wave& src, size_t at, float gain = 1);
// Scales so the largest |sample| is `peak`.
void Normalize(Wave& w, float peak);
// Short fades at both ends so the sound starts and stops without a click.
void Declick(Wave& w, double fadeIn = 0.002, double fadeOut = 0.01);
float Peak(const Wave& w);

// 16-bit PCM WAV at kRate, `channels` interleaved waves of equal length (1 = mono).
void WriteWav(const Out& out, const std::string& rel, const Wave& w);
void WriteWavStereo(const Out& out, const std::string& rel, const Wave& left, const Wave& right);
// Ogg Vorbis (libvorbisenc, VBR at `quality` -0.1..1), fixed stream serial: same input, same bytes.
void WriteOgg(const Out& out, const std::string& rel, const Wave& left, const Wave& right, float quality);
