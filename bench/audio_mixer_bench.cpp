// Audio mixer benchmark (run by hand): CPU time our mixer needs to make 10 s
// of 44100 Hz stereo from 64 and 256 playing channels at varied rates, as a
// fraction of real time (goals: 2% of one core for 64, 8% for 256). With
// SDL2_mixer present, the same 256 voices at rate 1 through its Mix_Chunk
// mixing, for comparison (SDL_mixer cannot change a chunk's rate).
#include <time.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/sdl_mixer_compare.h"
#include "platform/audio_mixer.h"

using namespace platform::audio;

namespace {

constexpr int kSeconds = 10;
constexpr int kBlock = 512;  // frames per block, as the device asks for them

double CpuSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

// A handful of different sounds, as the game's effects and samples are:
// mono and stereo, 22050 and 44100 Hz, a quarter to two seconds long.
std::vector<SoundRef> MakeSounds() {
  std::vector<SoundRef> sounds;
  for (int i = 0; i < 16; ++i) {
    int channels = i % 4 == 3 ? 2 : 1;
    int rate = i % 2 ? 22050 : 44100;
    int frames = rate / 4 + (rate * 7 / 4) * i / 15;
    std::vector<float> s(static_cast<size_t>(frames) * channels);
    for (int f = 0; f < frames; ++f)
      for (int c = 0; c < channels; ++c)
        s[static_cast<size_t>(f) * channels + c] =
            0.3f * static_cast<float>(std::sin(f * (0.01 + 0.003 * i + 0.001 * c))) * (1.0f - float(f) / frames);
    sounds.push_back(MakeSound(std::move(s), channels, rate, "bench"));
  }
  return sounds;
}

// Keeps `voices` channels playing for kSeconds and returns the CPU fraction of real time.
double RunOurs(int voices, bool variedRates, const std::vector<SoundRef>& sounds) {
  Mixer mixer;
  uint64_t nextVoice = 1;
  std::vector<uint64_t> playing(voices);
  auto start = [&](int ch) {
    VoiceParams p;
    p.volume = 0.2f + 0.6f * float(ch % 7) / 6;
    p.pan = -1.0f + 2.0f * float(ch % 9) / 8;
    p.rate = variedRates ? 0.5f + 1.5f * float((ch * 37 + nextVoice * 11) % 101) / 100 : 1.0f;
    playing[ch] = nextVoice++;
    mixer.Cue(playing[ch], ch, sounds[(ch + nextVoice) % sounds.size()], p);
    mixer.Resume(playing[ch]);
  };
  for (int ch = 0; ch < voices; ++ch) start(ch);
  std::vector<float> out(2 * kBlock);
  std::vector<Mixer::Ended> ended;
  double t0 = CpuSeconds();
  for (int done = 0; done < kSeconds * kMixRate; done += kBlock) {
    mixer.Render(out.data(), kBlock);
    ended.clear();
    mixer.TakeEnded(ended);
    for (const Mixer::Ended& e : ended) start(e.channel);  // the channel starts its next sound at once
  }
  return (CpuSeconds() - t0) / kSeconds;
}

}  // namespace

int main() {
  auto sounds = MakeSounds();
  std::printf("Mixing %d s of 44100 Hz stereo in blocks of %d frames (CPU time / real time, one core)\n",
              kSeconds, kBlock);
  double ours64 = RunOurs(64, true, sounds);
  double ours256 = RunOurs(256, true, sounds);
  double ours256at1 = RunOurs(256, false, sounds);
  std::printf("  ours,  64 voices, varied rates: %6.3f%%  (goal <= 2%%)  %s\n", 100 * ours64,
              ours64 <= 0.02 ? "ok" : "OVER");
  std::printf("  ours, 256 voices, varied rates: %6.3f%%  (goal <= 8%%)  %s\n", 100 * ours256,
              ours256 <= 0.08 ? "ok" : "OVER");
  std::printf("  ours, 256 voices, rate 1:       %6.3f%%\n", 100 * ours256at1);
  double theirs = SdlMixerFraction(256, kSeconds);
  if (theirs > 0) {
    std::printf("  SDL2_mixer, 256 Mix_Chunks at rate 1: %6.3f%%\n", 100 * theirs);
    std::printf("  ratio ours/SDL2_mixer at rate 1: %.2f (varied rates: %.2f)\n", ours256at1 / theirs,
                ours256 / theirs);
  } else {
    std::printf("  SDL2_mixer comparison not available\n");
  }
  return 0;
}
