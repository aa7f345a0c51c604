// Input codes: reading the joypads, reading a bound control and capturing a
// held one for a binding.
#include "framework/controls.h"

#include "framework/tables.h"
#include "platform/input.h"

namespace fw {
using namespace platform;

namespace {

constexpr int kAxes = 6;  // Y, X, Z, U, V, R: the order of the control numbers

float AxisNow(int axis, int port) {
  switch (axis) {
    case 0: return JoyY(port);
    case 1: return JoyX(port);
    case 2: return JoyZ(port);
    case 3: return JoyU(port);
    case 4: return JoyV(port);
    default: return JoyR(port);
  }
}

float AxisRest(int axis, int pad) {
  switch (axis) {
    case 0: return StickY[pad];
    case 1: return StickX[pad];
    case 2: return StickZ[pad];
    case 3: return StickU[pad];
    case 4: return StickV[pad];
    default: return StickR[pad];
  }
}

bool HatHolds(int control, float h) {
  switch (control) {
    case 20: return h >= 0 && (h > 0.8f || h < 0.2f);
    case 25: return h > 0.1f && h < 0.4f;
    case 28: return h > 0.3f && h < 0.7f;
    case 23: return h > 0.6f && h < 0.9f;
    default: return false;
  }
}

int PadControlHeld(int pad, int c) {
  int port = pad - 1;
  if (c >= 0 && c < 2 * kAxes) {
    float v = AxisNow(c / 2, port), r = AxisRest(c / 2, pad);
    return (c % 2 == 0) ? (v < r - 0.3f) : (v > r + 0.3f);
  }
  if (c == 20 || c == 23 || c == 25 || c == 28) return StickHat[pad] == 1 && HatHolds(c, JoyHat(port));
  if (c >= 30 && c <= 49) return JoyDown(c - 30, port) ? 1 : 0;
  return 0;
}

// The first control of one pad in capture order: axes, exact hat positions,
// buttons 0..18 (the capability value read as a number, at most 20 tested).
int CapturePad(int pad) {
  int base = 250 + 50 * pad, port = pad - 1;
  for (int i = 0; i < kAxes; ++i) {
    float v = AxisNow(i, port), r = AxisRest(i, pad);
    if (v < r - 0.3f) return base + 2 * i;
    if (v > r + 0.3f) return base + 2 * i + 1;
  }
  if (StickHat[pad] == 1) {
    float h = JoyHat(port);
    if (h == 0.0f) return base + 20;
    if (h == 0.25f) return base + 25;
    if (h == 0.5f) return base + 28;
    if (h == 0.75f) return base + 23;
  }
  for (int b = 0; b < StickBut[pad] && b < 20; ++b)
    if (JoyDown(b, port) && b < 19) return base + 30 + b;
  return 0;
}

}  // namespace

void InitJoypads() {
  StickCount = JoyCount();
  if (StickCount > 4) StickCount = 4;
  if (StickCount < 0) StickCount = 0;
  for (int n = 1; n <= StickCount; ++n) {
    int port = n - 1;
    StickBut[n] = JoyButtonCaps(port);
    Stick[n] = JoyName(port);
    StickX[n] = JoyX(port);
    StickY[n] = JoyY(port);
    StickZ[n] = JoyZ(port);
    StickU[n] = JoyU(port);
    StickV[n] = JoyV(port);
    StickR[n] = JoyR(port);
    StickOn[n] = 1;
    if (JoyHat(port) == -1.0f) StickHat[n] = 1;
  }
}

// While the options panel holds the keys, the screen behind it reads no
// control at all: keys are held by the input layer, joypad controls here.
int key(int code) {
  if (KeysHeld()) return 0;
  if (code >= 10 && code <= 254 && KeyDown(code)) return 1;
  if (code < 300) return 0;
  int pad = code / 50 - 5, c = code % 50;
  if (pad > 4 || StickOn[pad] == 0) return 0;
  return PadControlHeld(pad, c) ? 1 : 0;
}

int PlayKey(int action, int player) {
  int slot = (player - 1) * 20 + action;
  if (slot < 0 || slot > 100) return 0;
  return key(KeyV[slot]);
}

int GetKey() {
  if (KeysHeld()) return 0;
  if (KeyDown(122) || KeyDown(123)) return 0;
  for (int k = 1; k <= 255; ++k)
    if (KeyDown(k)) return k;
  for (int n = 1; n <= StickCount; ++n) {
    if (StickOn[n] == 0) continue;
    int code = CapturePad(n);
    if (code != 0) return code;
  }
  return 0;
}

}  // namespace fw

