// The audio layer's free functions: sound handles (cached by path), channel
// handles and their settings, dispatched to the mixer and the current device.
// A channel's record goes as soon as its sound has run out; its handle stays
// usable and comes back with the settings of a new channel.
#include "platform/audio.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "platform/audio_backend.h"
#include "platform/audio_decode.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"

namespace platform {
namespace audio {
namespace {

enum class State { Idle, Cued, Playing };

struct ChannelRec {
  VoiceParams params;
  uint64_t voice = 0;  // the mixer voice of the current cue, 0 when none
  State state = State::Idle;
};

struct Layer {
  Mixer mixer;
  AudioDevice* device = nullptr;
  std::vector<SoundRef> sounds{nullptr};       // by handle; 0 is none
  std::map<std::string, SoundRef> cache;       // by resolved path
  std::unordered_map<int, ChannelRec> channels;
  std::vector<bool> stopped{false};            // by handle: stopped for good
  int nextChannel = 1;
  uint64_t nextVoice = 1;
  std::vector<Mixer::Ended> ended;
};

Layer& L() {
  static Layer layer;
  return layer;
}

AudioDevice& Device() { return L().device ? *L().device : SdlAudioDevice(); }

// Channels whose sound ran out lose their records.
void Collect() {
  Layer& l = L();
  l.ended.clear();
  l.mixer.TakeEnded(l.ended);
  for (const Mixer::Ended& e : l.ended) {
    auto it = l.channels.find(e.channel);
    if (it != l.channels.end() && it->second.voice == e.voice) l.channels.erase(it);
  }
}

// Every call starts here: the device catches up (and, for calls that play,
// starts if no driver was set), then ended voices are collected.
void Begin(bool start = true) {
  Device().Sync(L().mixer, start);
  Collect();
}

void Note(const char* name, int a, int b, float value, const std::string& text, int result) {
  AudioCall c;
  c.time = MilliSecs();
  c.name = name;
  c.a = a, c.b = b, c.value = value, c.text = text, c.result = result;
  Device().Note(c);
}

bool Issued(int channel) { return channel > 0 && channel < L().nextChannel && !L().stopped[channel]; }

// The record of a usable handle, made afresh when its last sound ran out.
ChannelRec* Record(int channel) {
  if (!Issued(channel)) return nullptr;
  return &L().channels[channel];
}

const SoundRef* Sound(int sound) {
  if (sound <= 0 || sound >= static_cast<int>(L().sounds.size())) return nullptr;
  return &L().sounds[sound];
}

int NewChannel() {
  Layer& l = L();
  if (l.nextChannel == INT32_MAX) return 0;  // out of handles after two billion channels
  int h = l.nextChannel++;
  l.stopped.push_back(false);
  l.channels[h] = ChannelRec{};
  return h;
}

void Release(ChannelRec& rec) {
  if (rec.voice) L().mixer.Stop(rec.voice);
  rec.voice = 0;
  rec.state = State::Idle;
}

int AddSound(SoundRef s) {
  L().sounds.push_back(std::move(s));
  return static_cast<int>(L().sounds.size()) - 1;
}

std::string FormatFloat(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

}  // namespace

std::string AudioCall::Describe() const {
  std::string args;
  if (name == "LoadSound") args = "\"" + text + "\", " + std::to_string(a);
  else if (name == "AudioDriverExists" || name == "SetAudioDriver") args = "\"" + text + "\"";
  else if (name == "CueSound") args = std::to_string(a) + ", " + std::to_string(b);
  else if (name.rfind("SetChannel", 0) == 0) args = std::to_string(a) + ", " + FormatFloat(value);
  else if (name == "ResumeChannel" || name == "StopChannel" || name == "ChannelPlaying") args = std::to_string(a);
  std::string s = name + "(" + args + ")";
  bool returns = name != "ResumeChannel" && name != "StopChannel" && name.rfind("SetChannel", 0) != 0;
  if (returns && name != "AudioDrivers") s += " = " + std::to_string(result);
  return s;
}

void SetAudioDevice(AudioDevice* device) {
  Layer& l = L();
  Device().Close();
  l.mixer.Clear();
  l.device = device;
  l.sounds.assign(1, nullptr);
  l.cache.clear();
  l.channels.clear();
  l.stopped.assign(1, false);
  l.nextChannel = 1;
}

Mixer& CurrentMixer() { return L().mixer; }
int LiveChannels() {
  Collect();
  return static_cast<int>(L().channels.size());
}
int RegisterSound(SoundRef sound) { return sound ? AddSound(std::move(sound)) : 0; }
int LoadedSounds() { return static_cast<int>(L().sounds.size()) - 1; }

void ClockFollower::Restart() {
  started_ = true;
  lastMs_ = Clock().Millis();
  carry_ = 0;
}

int ClockFollower::DueFrames() {
  if (!started_) Restart();
  int64_t now = Clock().Millis();
  int64_t ms = std::clamp<int64_t>(now - lastMs_, 0, 600000);  // a clock set back, or a long stall
  lastMs_ = now;
  carry_ += ms * kMixRate;
  int64_t frames = carry_ / 1000;
  carry_ -= frames * 1000;
  return static_cast<int>(frames);
}

}  // namespace audio

using namespace audio;

std::vector<std::string> AudioDrivers() {
  Begin(false);
  auto list = Device().Drivers();
  Note("AudioDrivers", 0, 0, 0, "", static_cast<int>(list.size()));
  return list;
}

namespace {
// The listed driver of that name, letter case ignored; "" when none.
std::string ListedDriver(const std::string& name) {
  std::string want = Upper(name);
  for (const std::string& d : Device().Drivers())
    if (Upper(d) == want) return d;
  return "";
}
}  // namespace

int AudioDriverExists(const std::string& name) {
  Begin(false);
  int found = !ListedDriver(name).empty();
  Note("AudioDriverExists", 0, 0, 0, name, found);
  return found;
}

int SetAudioDriver(const std::string& name) {
  Begin(false);
  std::string driver = ListedDriver(name);
  int ok = !driver.empty() && Device().Open(driver, L().mixer) ? 1 : 0;
  Note("SetAudioDriver", 0, 0, 0, name, ok);
  return ok;
}

int EnableOpenALAudio() {
  Begin(false);
  Note("EnableOpenALAudio", 0, 0, 0, "", 0);
  return 0;
}

int LoadSound(const std::string& path, int flags) {
  Begin(false);
  std::filesystem::path real = ResolvePath(path);
  std::string key = real.string();
  int handle = 0;
  if (real.empty()) {
    LogLine("\tCould not load sound \"" + path + "\": outside the data folder");
  } else if (auto it = L().cache.find(key); it != L().cache.end()) {
    handle = AddSound(it->second);  // same data, new handle
  } else {
    std::string bytes, error;
    SoundRef s;
    if (!ReadWholeFile(path, bytes)) error = "file missing or unreadable";
    else s = DecodeSound(bytes, path, error);
    if (s) {
      L().cache[key] = s;
      handle = AddSound(s);
    } else {
      LogLine("\tCould not load sound \"" + path + "\": " + error);
    }
  }
  Note("LoadSound", flags, 0, 0, path, handle);
  return handle;
}

int AllocChannel() {
  Begin();
  int h = NewChannel();
  Note("AllocChannel", 0, 0, 0, "", h);
  return h;
}

int CueSound(int sound, int channel) {
  Begin();
  const SoundRef* s = Sound(sound);
  int result = 0;
  if (s && (channel == 0 || Issued(channel))) {
    int h = channel ? channel : NewChannel();
    if (ChannelRec* rec = Record(h)) {
      Release(*rec);  // a sound still on the channel gives way
      rec->voice = L().nextVoice++;
      rec->state = State::Cued;
      L().mixer.Cue(rec->voice, h, *s, rec->params);
      result = h;
    }
  }
  Note("CueSound", sound, channel, 0, "", result);
  return result;
}

void ResumeChannel(int channel) {
  Begin();
  if (ChannelRec* rec = Record(channel); rec && rec->state == State::Cued) {
    rec->state = State::Playing;
    L().mixer.Resume(rec->voice);
  }
  Note("ResumeChannel", channel, 0, 0, "", 0);
}

void StopChannel(int channel) {
  Begin();
  if (Issued(channel)) {
    if (auto it = L().channels.find(channel); it != L().channels.end()) {
      Release(it->second);
      L().channels.erase(it);
    }
    L().stopped[channel] = true;
  }
  Note("StopChannel", channel, 0, 0, "", 0);
}

int ChannelPlaying(int channel) {
  Begin();
  int playing = 0;
  if (Issued(channel)) {
    auto it = L().channels.find(channel);
    playing = it != L().channels.end() && it->second.state != State::Idle;
  }
  Note("ChannelPlaying", channel, 0, 0, "", playing);
  return playing;
}

namespace {
template <typename Change>
void ChangeChannel(const char* name, int channel, float value, Change change) {
  Begin();
  if (ChannelRec* rec = Record(channel)) {
    change(rec->params, value);
    if (rec->voice) L().mixer.Set(rec->voice, rec->params);
  }
  Note(name, channel, 0, value, "", 0);
}
}  // namespace

void SetChannelVolume(int channel, float volume) {
  ChangeChannel("SetChannelVolume", channel, volume, [](VoiceParams& p, float v) { p.volume = v; });
}
void SetChannelPan(int channel, float pan) {
  ChangeChannel("SetChannelPan", channel, pan, [](VoiceParams& p, float v) { p.pan = v; });
}
void SetChannelRate(int channel, float rate) {
  ChangeChannel("SetChannelRate", channel, rate, [](VoiceParams& p, float v) { p.rate = v; });
}

}  // namespace platform
