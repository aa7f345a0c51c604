// The seam behind platform/audio.h. The free functions keep the sounds, the
// channels and the mixer; an AudioDevice (SDL's output, or the recording one
// for tests) plays the mixer's stream and hears about every call.
#pragma once
#include <string>
#include <vector>

#include "platform/audio_mixer.h"

namespace platform::audio {

// One call of the audio layer, as the recording device logs it.
struct AudioCall {
  int time = 0;        // MilliSecs() when it was made
  std::string name;    // "CueSound", "SetChannelVolume", ...
  int a = 0, b = 0;    // integer arguments (sound and channel handles, flags)
  float value = 0;     // volume, pan or rate
  std::string text;    // path or driver name
  int result = 0;
  std::string Describe() const;  // e.g. "CueSound(3, 7) = 7", "SetChannelPan(7, -0.3)"
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual std::vector<std::string> Drivers() = 0;  // in order, "Null" last
  // Starts the named driver ("Null": silent, no device); false when it did not
  // start, leaving the device silent. The driver name is one of Drivers().
  virtual bool Open(const std::string& driver, Mixer& mixer) = 0;
  virtual void Close() = 0;
  // Before every call: a device without an audio thread lets the mixer's time
  // catch up. With `start` (calls that play sound), a device that no driver
  // was set for picks its own.
  virtual void Sync(Mixer& mixer, bool start) = 0;
  virtual void Note(const AudioCall&) {}
};

// Installs a device (not owned; nullptr: the SDL one). Every sound, channel
// and voice of the old one is dropped, and handles start again at 1.
void SetAudioDevice(AudioDevice* device);
Mixer& CurrentMixer();
AudioDevice& SdlAudioDevice();  // the real one (platform/sdl/sdl_audio.cpp)

// Main-thread bookkeeping, for tests and the benchmark.
int LiveChannels();  // channels with a record: allocated, cued or playing
int LoadedSounds();  // sound handles given out
int RegisterSound(SoundRef sound);  // a new handle for decoded data (tests make sounds this way)

// Keeps a device without an audio thread in step with the platform clock:
// returns how many output frames have come due since the last call.
class ClockFollower {
 public:
  void Restart();
  int DueFrames();

 private:
  bool started_ = false;
  int64_t lastMs_ = 0;
  int64_t carry_ = 0;  // frames x 1000 not yet given out
};

}  // namespace platform::audio
