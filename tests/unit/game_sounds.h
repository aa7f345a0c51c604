// Sound effects heard in a game test: every effect number gets a short sound
// of its own on the recording audio device, so a test can read back which
// effects a step played, in order. Also the drawn frames of particles.
#pragma once
#include <vector>

#include "framework/settings.h"
#include "framework/tables.h"
#include "platform/testing/recording_audio.h"

namespace gametest {

class EffectLog {
 public:
  EffectLog() {
    audio_ = &platform::testing::UseRecordingAudio();
    fw::DefaultOptions();  // sound and master at 50: effects play
    fw::LChan = 20;
    for (int n = 1; n <= 200; ++n) fw::sfx[n] = audio_->AddSound(std::vector<float>(8, 0.5f));
    audio_->ClearLog();
  }
  ~EffectLog() {
    fw::DefaultOptions();
    fw::LChan = 20;
    platform::testing::UseSdlAudio();
  }
  EffectLog(const EffectLog&) = delete;
  EffectLog& operator=(const EffectLog&) = delete;

  // Effect numbers cued since the last Clear, in order.
  std::vector<int> Played() const {
    std::vector<int> out;
    for (const auto& c : audio_->Calls("CueSound"))
      for (int n = 1; n <= 200; ++n)
        if (fw::sfx[n] == c.a) out.push_back(n);
    return out;
  }
  void Clear() { audio_->ClearLog(); }

 private:
  platform::testing::RecordingAudio* audio_;
};

}  // namespace gametest
