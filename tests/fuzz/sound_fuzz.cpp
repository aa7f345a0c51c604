// A sound file as LoadSound takes it (WAV or Ogg Vorbis, told apart by its
// bytes), then played for a moment at an uneven rate through the recording
// audio device's mixer. Built twice, with WAV and with Ogg seeds.
#include "fuzz_support.h"
#include "platform/audio.h"
#include "platform/testing/recording_audio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  auto& device = platform::testing::UseRecordingAudio();  // no sound cached from an earlier input
  fuzz::Put("fuzz.snd", data, size);
  int sound = platform::LoadSound("fuzz.snd", 0);
  int channel = platform::CueSound(sound, 0);
  platform::SetChannelRate(channel, 1.7f);
  platform::ResumeChannel(channel);
  device.Render(4096);
  return 0;
}
