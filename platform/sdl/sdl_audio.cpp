// The real audio device: SDL's output at 44100 Hz stereo float, fed by our
// mixer from SDL's audio thread. Opens without a window. When no driver will
// start, it falls back to SDL's "dummy" driver, then to "Null": no device, the
// mixer's time kept by the clock, so channels still end on time.
#include <SDL.h>

#include <algorithm>

#include "platform/audio_backend.h"
#include "platform/log.h"
#include "platform/text.h"

namespace platform::audio {
namespace {

constexpr const char* kNull = "Null";

void Callback(void* mixer, Uint8* stream, int len) {
  static_cast<Mixer*>(mixer)->Render(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

class SdlAudio : public AudioDevice {
 public:
  ~SdlAudio() override { Close(); }

  std::vector<std::string> Drivers() override {
    if (drivers_.empty()) Probe();
    return drivers_;
  }

  bool Open(const std::string& driver, Mixer& mixer) override {
    Close();
    opened_ = true;
    if (Upper(driver) == Upper(kNull)) return StartNull();
    if (Start(driver.c_str(), mixer)) return true;
    LogLine("\tAudio driver \"" + driver + "\" did not start (" + SDL_GetError() + "); sound is silent");
    StartNull();
    return false;
  }

  void Close() override {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    null_ = false;
    opened_ = false;
  }

  void Sync(Mixer& mixer, bool start) override {
    if (!opened_ && start) OpenDefault(mixer);
    if (null_) {
      if (int frames = clock_.DueFrames()) mixer.Advance(frames);
    }
  }

 private:
  // The drivers that start here, in SDL's order; "disk" would write a file.
  void Probe() {
    bool probe = !subsystem_;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
      std::string name = SDL_GetAudioDriver(i);
      if (name == "disk") continue;
      if (probe) {
        if (SDL_AudioInit(name.c_str()) != 0) continue;
        SDL_AudioQuit();
      }
      drivers_.push_back(name);
    }
    drivers_.push_back(kNull);
  }

  bool Start(const char* driver, Mixer& mixer) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    else SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    bool up = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!up) return false;
    subsystem_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // ~12 ms a block
    want.callback = Callback;
    want.userdata = &mixer;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to whatever the device wants
    if (!device_) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      subsystem_ = false;
      return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  bool StartNull() {
    null_ = true;
    clock_.Restart();
    return true;
  }

  // The first sound operation without SetAudioDriver: SDL's own choice, then dummy, then Null.
  void OpenDefault(Mixer& mixer) {
    opened_ = true;
    if (Start(nullptr, mixer)) return;
    std::string why = SDL_GetError();
    if (Start("dummy", mixer)) {
      LogLine("\tNo audio device (" + why + "); using the silent \"dummy\" driver");
      return;
    }
    LogLine("\tNo audio device (" + why + "); sound is silent");
    StartNull();
  }

  std::vector<std::string> drivers_;
  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  bool null_ = false;
  bool opened_ = false;
  ClockFollower clock_;
};

}  // namespace

AudioDevice& SdlAudioDevice() {
  static SdlAudio device;
  return device;
}

}  // namespace platform::audio
