// Our mixer: voices that play decoded sounds into one 44100 Hz stereo float
// stream, with volume, pan (linear balance: the far side fades, the near side
// stays whole) and rate (linear interpolation). The main thread posts
// commands; the audio thread takes them under a short lock at the start of
// each block, so a cued voice has its final settings before it first sounds.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform::audio {

constexpr int kMixRate = 44100;
constexpr int kStopFadeFrames = 220;  // 5 ms: a stopped voice fades instead of clicking
constexpr int kRampFrames = 128;      // ~3 ms: volume and pan changes glide

struct SoundData {
  std::vector<float> samples;  // interleaved, frames + 1 frames: a silent frame closes it
  int channels = 1;            // 1 or 2
  int rate = kMixRate;         // recorded sample rate
  int64_t frames = 0;
  std::string name;            // the path it came from
};
using SoundRef = std::shared_ptr<const SoundData>;

// Fills samples from interleaved frames and adds the closing silent frame.
SoundRef MakeSound(std::vector<float> interleaved, int channels, int rate, std::string name);

struct VoiceParams {
  float volume = 1, pan = 0, rate = 1;
};

class Mixer {
 public:
  Mixer();

  // Main thread. `voice` is a number the caller never reuses.
  void Cue(uint64_t voice, int channel, SoundRef sound, VoiceParams params);  // paused
  void Set(uint64_t voice, VoiceParams params);
  void Resume(uint64_t voice);
  void Stop(uint64_t voice);      // fades out over kStopFadeFrames, then goes
  struct Ended {
    uint64_t voice;
    int channel;
  };
  void TakeEnded(std::vector<Ended>& out);  // voices whose sound ran out
  void Clear();                   // drops every voice and command (no device may be running)

  // Audio side: the device callback, or an offline render.
  void Render(float* out, int frames);  // interleaved stereo, overwritten
  void Advance(int frames);             // the same time passes, nothing is produced
  int Voices() const { return voiceCount_.load(); }  // voices held after the last block

 private:
  enum class Kind { Cue, Set, Resume, Stop };
  struct Command {
    Kind kind;
    uint64_t voice;
    int channel;
    SoundRef sound;
    VoiceParams params;
  };
  struct Voice {
    uint64_t id = 0;
    int channel = 0;
    SoundRef sound;
    uint64_t pos = 0;       // frame position, 32.32 fixed point
    uint64_t step = 0;      // per output frame; 0: silent and still (rate <= 0)
    float gl = 0, gr = 0;   // current gains
    float tl = 0, tr = 0;   // target gains
    int ramp = 0;           // frames left to reach the targets
    bool paused = true;
    bool sounded = false;   // has produced output since the cue
    bool stopping = false;
    bool ended = false;     // ran out (reported) or faded out (not reported)
  };

  void Post(Command c);
  void ApplyCommands();
  void Apply(const Command& c);
  Voice* Find(uint64_t voice);
  static void SetParams(Voice& v, VoiceParams p, bool glide);
  void Mix(Voice& v, float* out, int frames);
  void Sweep();

  std::mutex lock_;                 // guards pending_ and ended_ only
  std::vector<Command> pending_;
  std::vector<Ended> ended_;
  std::vector<Command> working_;    // audio side
  std::vector<Voice> voices_;       // audio side
  std::vector<Ended> justEnded_;    // audio side
  std::atomic<int> voiceCount_{0};
};

}  // namespace platform::audio
