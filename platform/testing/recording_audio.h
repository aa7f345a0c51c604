// The recording audio device for tests: no sound device and no audio thread.
// It logs every call of the audio layer with the clock's time, and renders the
// mix offline through the same mixer the real device uses, so a test can check
// what would be heard. Time in the mixer moves only through Render/Advance, or
// with the clock when FollowClock is on.
#pragma once
#include <string>
#include <vector>

#include "platform/audio_backend.h"

namespace platform::testing {

using audio::AudioCall;

class RecordingAudio : public audio::AudioDevice {
 public:
  std::vector<AudioCall> calls;     // every call, in order
  std::vector<std::string> drivers{"Null"};  // what AudioDrivers() answers
  std::string driver;               // the driver last set, "" before any
  bool openFails = false;           // SetAudioDriver answers 0 (the driver stays unset)

  std::vector<AudioCall> Calls(const std::string& name) const;  // calls of one name
  std::vector<std::string> Log() const;  // every call described, e.g. "CueSound(3, 7) = 7"
  void ClearLog() { calls.clear(); }

  // A sound made from samples (interleaved, -1..1), as if loaded from a file.
  int AddSound(const std::vector<float>& samples, int channels = 1, int rate = 44100,
               const std::string& name = "test");

  // Mixes `frames` output frames (interleaved stereo) and returns them.
  std::vector<float> Render(int frames);
  void Advance(int frames);         // the same time passes, nothing is kept
  static int FramesFor(int ms) { return static_cast<int>(static_cast<int64_t>(ms) * audio::kMixRate / 1000); }

  // On: every audio call first lets the mixer catch up with MilliSecs(),
  // appending the output to `followed`.
  void FollowClock(bool on);
  std::vector<float> followed;

  int Voices() const;               // mixer voices still held
  int LiveChannels() const;         // channel records still held

  // AudioDevice.
  std::vector<std::string> Drivers() override { return drivers; }
  bool Open(const std::string& name, audio::Mixer& mixer) override;
  void Close() override {}
  void Sync(audio::Mixer& mixer, bool start) override;
  void Note(const AudioCall& call) override { calls.push_back(call); }

 private:
  bool follow_ = false;
  audio::ClockFollower clock_;
};

// Installs a fresh recording device (no sounds, no channels, empty log) and returns it.
RecordingAudio& UseRecordingAudio();
// Puts the SDL device back (dropping every sound and channel).
void UseSdlAudio();

}  // namespace platform::testing
