// render_song: renders a game's soundtrack offline to a WAV file and measures it.
//   render_song SEED [SECONDS=60] [OUT.wav=song.wav] [GAMESPEED=0.7]
// Reads the song rules and samples from Files/249/music/ beside the program.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/files.h"
#include "song_render.h"

namespace {

std::string NoteName(double hz) {
  static const char* kNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  if (hz <= 0) return "-";
  int midi = static_cast<int>(std::lround(69 + 12 * std::log2(hz / 440.0)));
  return std::string(kNames[((midi % 12) + 12) % 12]) + std::to_string(midi / 12 - 1);
}

// Onsets of the mix: 5 ms frames whose energy jumps above twice the last 50 ms' mean.
std::vector<double> Onsets(const std::vector<float>& mono) {
  const size_t hop = 220;
  std::vector<double> energy;
  for (size_t i = 0; i + hop <= mono.size(); i += hop) {
    double e = 0;
    for (size_t j = i; j < i + hop; ++j) e += double(mono[j]) * mono[j];
    energy.push_back(e / hop);
  }
  std::vector<double> onsets;
  double last = -1;
  for (size_t f = 10; f < energy.size(); ++f) {
    double mean = 0;
    for (size_t k = f - 10; k < f; ++k) mean += energy[k];
    mean /= 10;
    double t = f * hop / 44100.0;
    if (energy[f] > 2 * mean && energy[f] > 1e-5 && t - last > 0.04) onsets.push_back(last = t);
  }
  return onsets;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: render_song SEED [SECONDS=60] [OUT.wav=song.wav] [GAMESPEED=0.7]\n");
    return 2;
  }
  int seed = std::atoi(argv[1]);
  double seconds = argc > 2 ? std::atof(argv[2]) : 60.0;
  std::string outPath = argc > 3 ? argv[3] : "song.wav";
  float speed = argc > 4 ? static_cast<float>(std::atof(argv[4])) : 0.7f;

  SongRender r = RenderSong(platform::ProgramFolder(), seed, seconds, speed);
  if (!WriteStereoWav(outPath, r.stereo)) {
    std::fprintf(stderr, "render_song: cannot write %s\n", outPath.c_str());
    return 1;
  }
  std::vector<float> mono(r.stereo.size() / 2), low(mono.size());
  double peak = 0, sum = 0, lowSum = 0;
  float z1 = 0, z2 = 0;
  const float k = 1 - std::exp(-6.2831853f * 150 / 44100);
  for (size_t i = 0; i < mono.size(); ++i) {
    float l = r.stereo[2 * i], rr = r.stereo[2 * i + 1];
    peak = std::max({peak, double(std::fabs(l)), double(std::fabs(rr))});
    mono[i] = 0.5f * (l + rr);
    z1 += (mono[i] - z1) * k, z2 += (z1 - z2) * k;
    sum += double(mono[i]) * mono[i], lowSum += double(z2) * z2;
  }
  double secs = mono.size() / 44100.0;
  std::printf("%s: %.1f s, seed %d, gamespeed %.2f, %ld patterns\n", outPath.c_str(), secs, seed, speed,
              r.patterns);
  std::printf("peak %.3f  rms %.4f (%.1f dBFS)  below 150 Hz rms %.4f\n", peak, std::sqrt(sum / mono.size()),
              20 * std::log10(std::sqrt(sum / mono.size()) + 1e-12), std::sqrt(lowSum / mono.size()));
  std::printf("notes: drum A %ld, drum B %ld, bass %ld\n", r.notes[0], r.notes[1], r.notes[2]);
  std::printf("level per 5 s (dBFS):");
  for (size_t i = 0; i + 5 * 44100 <= mono.size(); i += 5 * 44100) {
    double s = 0;
    for (size_t j = i; j < i + 5 * 44100; ++j) s += double(mono[j]) * mono[j];
    std::printf(" %.0f", 20 * std::log10(std::sqrt(s / (5 * 44100)) + 1e-12));
  }
  std::printf("\n");
  std::vector<double> onsets = Onsets(mono);
  std::map<int, int> gaps;
  for (size_t i = 1; i < onsets.size(); ++i)
    ++gaps[static_cast<int>(std::lround((onsets[i] - onsets[i - 1]) * 100)) * 10];
  std::vector<std::pair<int, int>> top(gaps.begin(), gaps.end());
  std::sort(top.begin(), top.end(), [](auto& a, auto& b) { return a.second > b.second; });
  std::printf("onsets %zu (%.1f/s); commonest gaps:", onsets.size(), onsets.size() / std::max(secs, 1e-9));
  for (size_t i = 0; i < top.size() && i < 4; ++i) std::printf(" %d ms x%d", top[i].first, top[i].second);
  std::printf("\nfirst bass notes:");
  for (size_t i = 0; i < r.bassRates.size() && i < 400; ++i)
    std::printf(" %s", NoteName(65.406 * r.bassRates[i]).c_str());
  std::printf("\n");
  return 0;
}
