// Joypads as the game reads them, built on a raw joystick source (SDL's
// joystick API in the real game, a fake one in tests): axes as -1..1, the
// first hat as a clockwise fraction of a turn from up, buttons as a mask.
#pragma once
#include <cstdint>
#include <string>

#include "platform/input_backend.h"

namespace platform {

// Hat bits, as SDL numbers them.
enum : uint8_t { HAT_UP = 1, HAT_RIGHT = 2, HAT_DOWN = 4, HAT_LEFT = 8 };

class JoystickSource {
 public:
  virtual ~JoystickSource() = default;
  virtual int Count() = 0;
  virtual std::string Name(int port) = 0;
  virtual int Axes(int port) = 0;
  virtual int Buttons(int port) = 0;
  virtual int Hats(int port) = 0;
  virtual int16_t Axis(int port, int axis) = 0;
  virtual bool Button(int port, int button) = 0;
  virtual uint8_t Hat(int port, int hat) = 0;
};

// The raw axis that stands for each of the game's axes: 0 X, 1 Y, 2 Z, 3 R, 4 U, 5 V.
int RawAxisIndex(JoyAxis axis);
float AxisValue(int16_t raw);          // -32768..32767 to -1..1
float HatFraction(uint8_t bits);       // -1 centred; 0 up, 0.125 up-right, ... 0.875 up-left

// Answers the game's joypad queries from a source. Ports past the source's
// count, and axes, buttons or hats a pad lacks, read as at rest (0, up, 0).
class JoypadReader {
 public:
  explicit JoypadReader(JoystickSource& source) : source_(source) {}
  int Count();
  std::string Name(int port);
  int ButtonCaps(int port);            // bit b for each button b < 32
  bool Button(int port, int button);
  float Axis(int port, JoyAxis axis);
  float Hat(int port);                 // 0 for a pad without a hat

 private:
  bool Has(int port) { return port >= 0 && port < source_.Count(); }
  JoystickSource& source_;
};

}  // namespace platform
