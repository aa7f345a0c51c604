// The polled input layer: the shared key, mouse and character state, and the
// free functions that pump the current backend (once a millisecond) before
// they answer.
#include "platform/input.h"

#include "platform/clock.h"
#include "platform/input_backend.h"

namespace platform {
namespace {

InputState state;
InputBackend* current = nullptr;

// A pump costs far more than a query, and a pass asks hundreds of times, so
// the backend is pumped at most once per millisecond of the clock: a waiting
// loop (1 ms a poll) still sees input at once, and a pass pays one pump.
int64_t pumpedAt = 0;
bool pumpDue = true;  // the next query pumps whatever the clock says

InputBackend& Backend() { return current ? *current : SdlInputBackend(); }

void Pump() {
  int64_t now = Clock().Millis();
  if (!pumpDue && now == pumpedAt) return;
  pumpDue = false;
  pumpedAt = now;
  Backend().Pump(state);
}

InputState& Pumped() {
  Pump();
  return state;
}

bool ValidPort(int port) { return port >= 0 && port < Backend().JoyCount(); }

float Axis(int port, JoyAxis axis) {
  Pump();
  return ValidPort(port) ? Backend().JoyAxisValue(port, axis) : 0.0f;
}

}  // namespace

void InputState::KeyPressed(int key) {
  if (!InRange(key)) return;
  down_[key] = true;
  ++hits_[key];
}

void InputState::KeyReleased(int key) {
  if (InRange(key)) down_[key] = false;
}

void InputState::Typed(int ch) {
  if (ch >= 0 && ch <= 255) chars_.push_back(ch);
}

void InputState::MousePressed(int button) {
  if (!InButtons(button)) return;
  mouseDown_[button] = true;
  ++mouseHits_[button];
}

void InputState::MouseReleased(int button) {
  if (InButtons(button)) mouseDown_[button] = false;
}

int InputState::TakeHits(int key) {
  if (!InRange(key) || Held()) return 0;
  int n = hits_[key];
  hits_[key] = 0;
  return n;
}

int InputState::TakeMouseHits(int button) {
  if (!InButtons(button)) return 0;
  int n = mouseHits_[button];
  mouseHits_[button] = 0;
  return n;
}

int InputState::TakeChar() {
  if (chars_.empty() || Held()) return 0;
  int c = chars_.front();
  chars_.pop_front();
  return c;
}

bool InputState::TakeTerminate() {
  bool t = terminate_;
  terminate_ = false;
  return t;
}

void InputState::FlushKeys() {
  for (int k = 0; k < kKeys; ++k) down_[k] = false, hits_[k] = 0;
  chars_.clear();
}

void InputState::Reset() { *this = InputState(); }

void InputState::Hold(bool hold) {
  if (held_ && !hold) {
    for (int& h : hits_) h = 0;
    chars_.clear();
  }
  held_ = hold;
}

void InputState::ReadThrough(int step) { through_ = through_ + step > 0 ? through_ + step : 0; }

void SetInputBackend(InputBackend* backend) {
  current = backend;
  state.Reset();
  pumpDue = true;
}

void ExpireInputPump() { pumpDue = true; }

InputState& CurrentInputState() { return state; }
InputBackend& CurrentInputBackend() { return Backend(); }

int KeyDown(int key) { return Pumped().Down(key) ? 1 : 0; }
int KeyHit(int key) { return Pumped().TakeHits(key); }
int MouseDown(int button) { return Pumped().MouseDown(button) ? 1 : 0; }
int MouseHit(int button) { return Pumped().TakeMouseHits(button); }
int GetChar() { return Pumped().TakeChar(); }
void FlushKeys() {  // drops what is pending too, so it pumps even within the millisecond
  pumpDue = true;
  Pumped().FlushKeys();
}
int AppTerminate() { return Pumped().TakeTerminate() ? 1 : 0; }

int JoyCount() {
  Pump();
  return Backend().JoyCount();
}

std::string JoyName(int port) {
  Pump();
  return ValidPort(port) ? Backend().JoyName(port) : std::string();
}

int JoyButtonCaps(int port) {
  Pump();
  return ValidPort(port) ? Backend().JoyButtonCaps(port) : 0;
}

int JoyDown(int button, int port) {
  Pump();
  return ValidPort(port) && button >= 0 && Backend().JoyButton(port, button) ? 1 : 0;
}

float JoyX(int port) { return Axis(port, JoyAxis::X); }
float JoyY(int port) { return Axis(port, JoyAxis::Y); }
float JoyZ(int port) { return Axis(port, JoyAxis::Z); }
float JoyR(int port) { return Axis(port, JoyAxis::R); }
float JoyU(int port) { return Axis(port, JoyAxis::U); }
float JoyV(int port) { return Axis(port, JoyAxis::V); }

float JoyHat(int port) {
  Pump();
  return ValidPort(port) ? Backend().JoyHat(port) : 0.0f;  // like a pad without a hat
}

void HoldKeys(bool hold) { state.Hold(hold); }
bool KeysHeld() { return state.Held(); }
ThroughHold::ThroughHold() { state.ReadThrough(1); }
ThroughHold::~ThroughHold() { state.ReadThrough(-1); }

}  // namespace platform
