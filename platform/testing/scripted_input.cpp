// The scripted input backend: its frames feed the shared input state, and its
// pads answer the joypad queries.
#include "platform/testing/scripted_input.h"

#include <algorithm>
#include <memory>

#include "platform/clock.h"
#include "platform/input_backend.h"

namespace platform::testing {
namespace {

class ScriptedBackend : public InputBackend {
 public:
  ScriptedInput script;

  void Pump(InputState&) override { script.Pump(); }
  int JoyCount() override { return static_cast<int>(script.Pads().size()); }
  std::string JoyName(int port) override { return Pad(port).name; }
  int JoyButtonCaps(int port) override {
    unsigned mask = 0;
    for (int b = 0; b < Pad(port).buttons && b < 32; ++b) mask |= 1u << b;
    return static_cast<int>(mask);
  }
  bool JoyButton(int port, int button) override {
    const PadState& p = Pad(port);
    return button < p.buttons && button < 32 && (p.held >> button & 1u);
  }
  float JoyAxisValue(int port, JoyAxis axis) override {
    const PadState& p = Pad(port);
    switch (axis) {
      case JoyAxis::X: return p.x;
      case JoyAxis::Y: return p.y;
      case JoyAxis::Z: return p.z;
      case JoyAxis::R: return p.r;
      case JoyAxis::U: return p.u;
      case JoyAxis::V: return p.v;
    }
    return 0;
  }
  float JoyHat(int port) override { return Pad(port).hasHat ? Pad(port).hat : 0.0f; }

 private:
  const PadState& Pad(int port) { return script.Pads().at(static_cast<size_t>(port)); }
};

std::unique_ptr<ScriptedBackend> backend;

InputState& State() { return CurrentInputState(); }

}  // namespace

void ScriptedInput::Press(int key) {
  if (key < 0 || key > 255) return;
  if (!keyHeld_[key]) State().KeyPressed(key);
  keyHeld_[key] = true;
}

void ScriptedInput::Release(int key) {
  if (key < 0 || key > 255) return;
  keyHeld_[key] = false;
  State().KeyReleased(key);
}

void ScriptedInput::Type(const std::string& text) {
  for (unsigned char c : text) TypeChar(c);
}

void ScriptedInput::TypeChar(int ch) { State().Typed(ch); }

void ScriptedInput::PressMouse(int button) {
  if (!State().MouseDown(button)) State().MousePressed(button);
}

void ScriptedInput::ReleaseMouse(int button) { State().MouseReleased(button); }

void ScriptedInput::RequestQuit() { State().QuitRequested(); }

void ScriptedInput::Apply(const InputFrame& frame) {
  bool want[256] = {};
  for (int k : frame.keys)
    if (k >= 0 && k <= 255) want[k] = true;
  for (int k = 0; k < 256; ++k) {
    if (want[k]) Press(k);
    // FlushKeys may have dropped a held key: only a real change releases.
    else if (keyHeld_[k]) Release(k);
  }
  for (int b = 1; b <= 3; ++b) {
    bool held = std::find(frame.mouse.begin(), frame.mouse.end(), b) != frame.mouse.end();
    if (held) PressMouse(b);
    else ReleaseMouse(b);
  }
  Type(frame.typed);
  if (frame.quit) RequestQuit();
  if (frame.setPads) pads_ = frame.pads;
}

bool ScriptedInput::NextPass() {
  if (nextPass_ >= passes_.size()) return false;
  Apply(passes_[nextPass_++]);
  return true;
}

void ScriptedInput::At(int ms, const InputFrame& frame) {
  auto it = std::upper_bound(timed_.begin(), timed_.end(), ms,
                             [](int t, const Timed& e) { return t < e.ms; });
  timed_.insert(it, Timed{ms, frame});
  ExpireInputPump();  // a frame already due is seen by the very next query
}

void ScriptedInput::Pump() {
  ++pumps;
  if (timed_.empty()) return;
  int now = MilliSecs();
  size_t n = 0;
  while (n < timed_.size() && timed_[n].ms <= now) Apply(timed_[n++].frame);
  timed_.erase(timed_.begin(), timed_.begin() + static_cast<long>(n));
}

ScriptedInput& UseScriptedInput() {
  backend = std::make_unique<ScriptedBackend>();
  SetInputBackend(backend.get());
  return backend->script;
}

void UseSdlInput() {
  SetInputBackend(nullptr);
  backend.reset();
}

}  // namespace platform::testing
