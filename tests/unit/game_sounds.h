// Sound effects heard in a game test: every effect number gets a short sound
// of its own on the recording audio device, so a test can read back which
// effects a step played, in order, each with the rate, volume and pan its
// channel was given.
#pragma once
#include <cmath>
#include <ostream>
#include <vector>

#include "framework/settings.h"
#include "framework/sound.h"
#include "framework/tables.h"
#include "platform/testing/recording_audio.h"

namespace gametest {

// One effect as the player hears it. `rate` is the channel's rate, so the
// rate asked for times gamespeed + 0.3 (1 at the normal speed 0.7); `vol` is
// the channel's volume over the effect level of the settings (Sound x Master),
// so 1 is an effect played at full volume. A bare number means rate 1, volume 1
// and pan 0, as nearly every effect of the game plays.
struct Heard {
  Heard(int n_, float rate_ = 1, float vol_ = 1, float pan_ = 0) : n(n_), rate(rate_), vol(vol_), pan(pan_) {}
  int n;
  float rate, vol, pan;
  bool operator==(const Heard& o) const {
    auto near = [](float a, float b) { return std::fabs(a - b) < 1e-5f; };
    return n == o.n && near(rate, o.rate) && near(vol, o.vol) && near(pan, o.pan);
  }
  friend void PrintTo(const Heard& h, std::ostream* os) {
    *os << h.n << " (rate " << h.rate << ", volume " << h.vol << ", pan " << h.pan << ")";
  }
};
using Sounds = std::vector<Heard>;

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

  // Effects cued since the last Clear, in order, each with the settings its
  // channel had when it was set going (a channel never set keeps the mixer's
  // defaults: rate 1, full volume, centre).
  Sounds Played() const {
    Sounds out;
    const float level = float(fw::VolumeSetting(12) * fw::VolumeSetting(11)) / 100.0f / 100.0f;
    const auto& calls = audio_->calls;
    for (size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].name != "CueSound") continue;
      int n = 0;
      for (int k = 1; k <= 200 && n == 0; ++k)
        if (fw::sfx[k] == calls[i].a) n = k;
      if (n == 0) continue;
      const int ch = calls[i].b;
      float rate = 1, vol = 1, pan = 0;
      for (size_t j = i + 1; j < calls.size() && !(calls[j].name == "ResumeChannel" && calls[j].a == ch); ++j) {
        if (calls[j].a != ch) continue;
        if (calls[j].name == "SetChannelRate") rate = calls[j].value;
        if (calls[j].name == "SetChannelVolume") vol = calls[j].value;
        if (calls[j].name == "SetChannelPan") pan = calls[j].value;
      }
      out.push_back(Heard(n, rate, level > 0 ? vol / level : vol, pan));
    }
    return out;
  }
  void Clear() { audio_->ClearLog(); }

 private:
  platform::testing::RecordingAudio* audio_;
};

}  // namespace gametest
