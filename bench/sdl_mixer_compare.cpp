// SDL2_mixer mixing, run as fast as it goes: SDL's "disk" driver writing to
// /dev/null without its real-time delay, timed inside the mixer's thread.
#include "bench/sdl_mixer_compare.h"

#ifdef HAVE_SDL_MIXER
#include <SDL.h>
#include <SDL_mixer.h>
#include <time.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

double ThreadCpu() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

struct Count {
  long long target = 0, frames = 0;
  double start = -1, end = 0;
  std::atomic<bool> done{false};
};

void PostMix(void* data, Uint8*, int len) {
  auto* c = static_cast<Count*>(data);
  if (c->done) return;
  if (c->start < 0) c->start = ThreadCpu();  // the first block: everything is set up
  c->frames += len / static_cast<int>(2 * sizeof(float));
  if (c->frames >= c->target) {
    c->end = ThreadCpu();
    c->done = true;
  }
}

void Quiet(void*, int, SDL_LogPriority, const char*) {}  // the disk driver's warnings

}  // namespace

double SdlMixerFraction(int voices, int seconds) {
  SDL_LogSetOutputFunction(Quiet, nullptr);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 512) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  Mix_AllocateChannels(voices);
  // Sixteen chunks in the output format, a quarter to two seconds long.
  std::vector<std::vector<float>> data(16);
  std::vector<Mix_Chunk*> chunks;
  for (int i = 0; i < 16; ++i) {
    int frames = 44100 / 4 + (44100 * 7 / 4) * i / 15;
    data[i].resize(static_cast<size_t>(frames) * 2);
    for (int f = 0; f < frames; ++f)
      data[i][2 * f] = data[i][2 * f + 1] = 0.3f * static_cast<float>(std::sin(f * (0.01 + 0.003 * i)));
    chunks.push_back(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(data[i].data()),
                                       static_cast<Uint32>(data[i].size() * sizeof(float))));
  }
  Count count;
  count.target = static_cast<long long>(seconds) * 44100;
  Mix_Pause(-1);
  for (int ch = 0; ch < voices; ++ch) {
    Mix_Volume(ch, 26 + 77 * (ch % 7) / 6);
    Uint8 right = static_cast<Uint8>(255 * (ch % 9) / 8);
    Mix_SetPanning(ch, static_cast<Uint8>(255 - right), right);
    Mix_PlayChannel(ch, chunks[ch % chunks.size()], -1);
  }
  Mix_SetPostMix(PostMix, &count);
  Mix_Resume(-1);
  while (!count.done) SDL_Delay(5);
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  for (Mix_Chunk* c : chunks) Mix_FreeChunk(c);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return (count.end - count.start) / seconds;
}

#else

double SdlMixerFraction(int, int) { return 0; }

#endif
