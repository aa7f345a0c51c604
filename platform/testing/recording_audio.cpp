// The recording audio device.
#include "platform/testing/recording_audio.h"

#include <memory>

namespace platform::testing {
namespace {
std::unique_ptr<RecordingAudio> device;
}

std::vector<AudioCall> RecordingAudio::Calls(const std::string& name) const {
  std::vector<AudioCall> out;
  for (const AudioCall& c : calls)
    if (c.name == name) out.push_back(c);
  return out;
}

std::vector<std::string> RecordingAudio::Log() const {
  std::vector<std::string> out;
  for (const AudioCall& c : calls) out.push_back(c.Describe());
  return out;
}

int RecordingAudio::AddSound(const std::vector<float>& samples, int channels, int rate, const std::string& name) {
  return audio::RegisterSound(audio::MakeSound(samples, channels, rate, name));
}

std::vector<float> RecordingAudio::Render(int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  if (frames > 0) audio::CurrentMixer().Render(out.data(), frames);
  return out;
}

void RecordingAudio::Advance(int frames) {
  if (frames > 0) audio::CurrentMixer().Advance(frames);
}

void RecordingAudio::FollowClock(bool on) {
  follow_ = on;
  clock_.Restart();
}

int RecordingAudio::Voices() const { return audio::CurrentMixer().Voices(); }
int RecordingAudio::LiveChannels() const { return audio::LiveChannels(); }

bool RecordingAudio::Open(const std::string& name, audio::Mixer&) {
  if (openFails) return false;
  driver = name;
  return true;
}

void RecordingAudio::Sync(audio::Mixer&, bool) {
  if (!follow_) return;
  int frames = clock_.DueFrames();
  if (frames <= 0) return;
  std::vector<float> block = Render(frames);
  followed.insert(followed.end(), block.begin(), block.end());
}

RecordingAudio& UseRecordingAudio() {
  auto fresh = std::make_unique<RecordingAudio>();
  audio::SetAudioDevice(fresh.get());
  device = std::move(fresh);
  return *device;
}

void UseSdlAudio() {
  audio::SetAudioDevice(nullptr);
  device.reset();
}

}  // namespace platform::testing
