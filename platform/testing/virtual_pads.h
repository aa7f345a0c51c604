// SDL's own virtual joysticks, so tests drive the real joypad path (SDL's
// joystick layer, the SDL input backend, the game's reading of it) with no
// pad plugged in. A value set here reaches the game at its next event pump.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform::testing {

struct VirtualPadShape {
  std::string name;
  int axes = 6, buttons = 20, hats = 1;
  bool gamepad = false;  // SDL's game-controller kind: axes 4 and 5, the triggers, rest at -32768
};

// Attaches the pads as ports 0, 1, ... and installs the SDL input, which opens
// them at its next joypad query; the destructor detaches them again.
class VirtualPads {
 public:
  explicit VirtualPads(const std::vector<VirtualPadShape>& shapes);
  ~VirtualPads();
  VirtualPads(const VirtualPads&) = delete;
  VirtualPads& operator=(const VirtualPads&) = delete;

  // Empty when the pads are attached; else why not (SDL's joystick subsystem
  // will not start, or a real pad is plugged in and would take port 0).
  const std::string& Failure() const { return failure_; }

  // In SDL's numbering and ranges: axis index 0.., -32768..32767; SDL_HAT_* bits.
  void Axis(int port, int axis, int16_t value);
  void Button(int port, int button, bool down);
  void Hat(int port, uint8_t bits);

 private:
  std::vector<void*> pads_;  // SDL_Joystick handles, one per port
  std::vector<int> ids_;     // SDL instance ids, for detaching
  bool up_ = false;
  std::string failure_;
};

}  // namespace platform::testing
