// Raw joystick readings turned into the game's joypad values.
#include "platform/input_joypad.h"

namespace platform {

int RawAxisIndex(JoyAxis axis) { return static_cast<int>(axis); }

float AxisValue(int16_t raw) {
  // SDL's range is asymmetric; -32768 would land just below -1.
  float v = static_cast<float>(raw) / 32767.0f;
  return v < -1.0f ? -1.0f : v;
}

float HatFraction(uint8_t bits) {
  bool up = bits & HAT_UP, right = bits & HAT_RIGHT, down = bits & HAT_DOWN, left = bits & HAT_LEFT;
  if (up && down) up = down = false;  // impossible on a real hat: treat as neither
  if (left && right) left = right = false;
  if (up) return right ? 0.125f : left ? 0.875f : 0.0f;
  if (down) return right ? 0.375f : left ? 0.625f : 0.5f;
  if (right) return 0.25f;
  if (left) return 0.75f;
  return -1.0f;
}

int JoypadReader::Count() { return source_.Count(); }

std::string JoypadReader::Name(int port) { return Has(port) ? source_.Name(port) : std::string(); }

int JoypadReader::ButtonCaps(int port) {
  if (!Has(port)) return 0;
  int n = source_.Buttons(port);
  uint32_t mask = 0;
  for (int b = 0; b < n && b < 32; ++b) mask |= 1u << b;
  return static_cast<int>(mask);
}

bool JoypadReader::Button(int port, int button) {
  return Has(port) && button >= 0 && button < source_.Buttons(port) && source_.Button(port, button);
}

float JoypadReader::Axis(int port, JoyAxis axis) {
  int i = RawAxisIndex(axis);
  if (!Has(port) || i >= source_.Axes(port)) return 0.0f;
  return AxisValue(source_.Axis(port, i));
}

float JoypadReader::Hat(int port) {
  if (!Has(port) || source_.Hats(port) < 1) return 0.0f;
  return HatFraction(source_.Hat(port, 0));
}

}  // namespace platform
