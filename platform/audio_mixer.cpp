// The mixer's block loop: commands in, voices mixed with linear interpolation
// and gliding gains, ended voices reported back.
#include "platform/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::audio {
namespace {

constexpr double kOne = 4294967296.0;  // 1.0 in 32.32 fixed point
constexpr float kFrac = 1.0f / 4294967296.0f;
constexpr double kMaxStep = 1 << 20;   // frames per output frame; far past anything audible

uint64_t StepOf(const SoundData& s, float rate) {
  if (!(rate > 0)) return 0;  // also NaN
  double step = static_cast<double>(rate) * s.rate / kMixRate;
  if (step > kMaxStep) step = kMaxStep;
  uint64_t fixed = static_cast<uint64_t>(step * kOne);
  return fixed ? fixed : 1;
}

// One stretch of frames without an end or a ramp boundary inside it.
template <bool kStereo, bool kRamp>
void MixRun(const float* s, uint64_t& pos, uint64_t step, float* out, int n, float& gl, float& gr,
            float dl, float dr) {
  for (int i = 0; i < n; ++i) {
    uint64_t idx = pos >> 32;
    float f = static_cast<float>(static_cast<uint32_t>(pos)) * kFrac;
    if (kRamp) gl += dl, gr += dr;
    if (kStereo) {
      const float* p = s + idx * 2;
      float l = p[0] + (p[2] - p[0]) * f;
      float r = p[1] + (p[3] - p[1]) * f;
      out[2 * i] += l * gl;
      out[2 * i + 1] += r * gr;
    } else {
      const float* p = s + idx;
      float v = p[0] + (p[1] - p[0]) * f;
      out[2 * i] += v * gl;
      out[2 * i + 1] += v * gr;
    }
    pos += step;
  }
}

}  // namespace

SoundRef MakeSound(std::vector<float> interleaved, int channels, int rate, std::string name) {
  auto s = std::make_shared<SoundData>();
  s->channels = channels;
  s->rate = rate;
  s->frames = static_cast<int64_t>(interleaved.size()) / channels;
  s->samples = std::move(interleaved);
  s->samples.resize(static_cast<size_t>(s->frames + 1) * channels, 0.0f);
  s->name = std::move(name);
  return s;
}

Mixer::Mixer() {
  voices_.reserve(1024);
  working_.reserve(256);
}

void Mixer::Post(Command c) {
  std::lock_guard<std::mutex> hold(lock_);
  pending_.push_back(std::move(c));
}

void Mixer::Cue(uint64_t voice, int channel, SoundRef sound, VoiceParams params) {
  Post(Command{Kind::Cue, voice, channel, std::move(sound), params});
}
void Mixer::Set(uint64_t voice, VoiceParams params) { Post(Command{Kind::Set, voice, 0, nullptr, params}); }
void Mixer::Resume(uint64_t voice) { Post(Command{Kind::Resume, voice, 0, nullptr, {}}); }
void Mixer::Stop(uint64_t voice) { Post(Command{Kind::Stop, voice, 0, nullptr, {}}); }

void Mixer::TakeEnded(std::vector<Ended>& out) {
  std::lock_guard<std::mutex> hold(lock_);
  out.insert(out.end(), ended_.begin(), ended_.end());
  ended_.clear();
}

void Mixer::Clear() {
  std::lock_guard<std::mutex> hold(lock_);
  pending_.clear();
  ended_.clear();
  working_.clear();
  voices_.clear();
  justEnded_.clear();
  voiceCount_ = 0;
}

Mixer::Voice* Mixer::Find(uint64_t voice) {
  for (Voice& v : voices_)
    if (v.id == voice && !v.stopping) return &v;
  return nullptr;
}

void Mixer::SetParams(Voice& v, VoiceParams p, bool glide) {
  float vol = p.volume > 0 ? p.volume : 0.0f;  // also NaN
  float pan = std::isnan(p.pan) ? 0.0f : std::clamp(p.pan, -1.0f, 1.0f);
  v.tl = vol * std::min(1.0f, 1.0f - pan);
  v.tr = vol * std::min(1.0f, 1.0f + pan);
  v.step = StepOf(*v.sound, p.rate);
  if (glide) {
    v.ramp = kRampFrames;
  } else {
    v.gl = v.tl, v.gr = v.tr;
    v.ramp = 0;
  }
}

void Mixer::Apply(const Command& c) {
  switch (c.kind) {
    case Kind::Cue: {
      Voice v;
      v.id = c.voice;
      v.channel = c.channel;
      v.sound = c.sound;
      SetParams(v, c.params, false);
      voices_.push_back(std::move(v));
      break;
    }
    case Kind::Set:
      if (Voice* v = Find(c.voice)) SetParams(*v, c.params, v->sounded);
      break;
    case Kind::Resume:
      if (Voice* v = Find(c.voice)) v->paused = false;
      break;
    case Kind::Stop:
      if (Voice* v = Find(c.voice)) {
        v->stopping = true;
        if (!v->sounded || v->paused || v->step == 0) {
          v->ended = true;  // nothing audible to fade
        } else {
          v->tl = v->tr = 0;
          v->ramp = kStopFadeFrames;
        }
      }
      break;
  }
}

void Mixer::ApplyCommands() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    working_.swap(pending_);
  }
  for (const Command& c : working_) Apply(c);
  working_.clear();
}

void Mixer::Mix(Voice& v, float* out, int frames) {
  if (v.paused || v.ended || v.step == 0) return;
  v.sounded = true;
  const SoundData& s = *v.sound;
  const uint64_t end = static_cast<uint64_t>(s.frames) << 32;
  int i = 0;
  while (i < frames) {
    if (v.pos >= end) {
      v.ended = true;
      if (!v.stopping) justEnded_.push_back(Ended{v.id, v.channel});
      return;
    }
    uint64_t left = (end - v.pos + v.step - 1) / v.step;  // frames until the sound runs out
    int n = static_cast<int>(std::min<uint64_t>(left, static_cast<uint64_t>(frames - i)));
    bool ramp = v.ramp > 0;
    if (ramp) n = std::min(n, v.ramp);
    float dl = 0, dr = 0;
    if (ramp) dl = (v.tl - v.gl) / v.ramp, dr = (v.tr - v.gr) / v.ramp;
    float* o = out + 2 * i;
    const float* d = s.samples.data();
    if (s.channels == 2) {
      if (ramp) MixRun<true, true>(d, v.pos, v.step, o, n, v.gl, v.gr, dl, dr);
      else MixRun<true, false>(d, v.pos, v.step, o, n, v.gl, v.gr, 0, 0);
    } else {
      if (ramp) MixRun<false, true>(d, v.pos, v.step, o, n, v.gl, v.gr, dl, dr);
      else MixRun<false, false>(d, v.pos, v.step, o, n, v.gl, v.gr, 0, 0);
    }
    if (ramp) {
      v.ramp -= n;
      if (v.ramp == 0) {
        v.gl = v.tl, v.gr = v.tr;  // no drift from summed steps
        if (v.stopping) {
          v.ended = true;
          return;
        }
      }
    }
    i += n;
  }
  if (v.pos >= end && !v.ended) {
    v.ended = true;
    if (!v.stopping) justEnded_.push_back(Ended{v.id, v.channel});
  }
}

void Mixer::Sweep() {
  std::erase_if(voices_, [](const Voice& v) { return v.ended; });
  voiceCount_ = static_cast<int>(voices_.size());
  if (justEnded_.empty()) return;
  std::lock_guard<std::mutex> hold(lock_);
  ended_.insert(ended_.end(), justEnded_.begin(), justEnded_.end());
  justEnded_.clear();
}

void Mixer::Render(float* out, int frames) {
  std::memset(out, 0, sizeof(float) * 2 * static_cast<size_t>(frames));
  ApplyCommands();
  for (Voice& v : voices_) Mix(v, out, frames);
  Sweep();
}

void Mixer::Advance(int frames) {
  ApplyCommands();
  for (Voice& v : voices_) {
    if (v.paused || v.ended || v.step == 0) continue;
    v.sounded = true;
    if (v.stopping) {  // the fade is over long before anyone could listen
      v.ended = true;
      continue;
    }
    v.gl = v.tl, v.gr = v.tr, v.ramp = 0;
    uint64_t end = static_cast<uint64_t>(v.sound->frames) << 32;
    uint64_t left = (end - std::min(end, v.pos) + v.step - 1) / v.step;
    if (left <= static_cast<uint64_t>(frames)) {
      v.pos = end;
      v.ended = true;
      justEnded_.push_back(Ended{v.id, v.channel});
    } else {
      v.pos += v.step * static_cast<uint64_t>(frames);
    }
  }
  Sweep();
}

}  // namespace platform::audio
