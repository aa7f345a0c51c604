// SDL's virtual joysticks for tests of the real joypad path.
#include "platform/testing/virtual_pads.h"

#include <SDL.h>

#include "platform/input_backend.h"
#include "platform/testing/scripted_input.h"

namespace platform::testing {
namespace {
SDL_Joystick* Pad(const std::vector<void*>& pads, int port) { return static_cast<SDL_Joystick*>(pads[port]); }
}  // namespace

VirtualPads::VirtualPads(const std::vector<VirtualPadShape>& shapes) {
  up_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
  if (!up_) {
    failure_ = std::string("SDL's joysticks will not start: ") + SDL_GetError();
    return;
  }
  if (SDL_NumJoysticks() > 0) {
    failure_ = "a joystick is plugged in";
    return;
  }
  for (const VirtualPadShape& s : shapes) {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = s.gamepad ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = static_cast<Uint16>(s.axes);
    desc.nbuttons = static_cast<Uint16>(s.buttons);
    desc.nhats = static_cast<Uint16>(s.hats);
    desc.name = s.name.c_str();
    int index = SDL_JoystickAttachVirtualEx(&desc);
    SDL_Joystick* j = index < 0 ? nullptr : SDL_JoystickOpen(index);
    if (!j) {
      failure_ = std::string("a virtual pad will not attach: ") + SDL_GetError();
      return;
    }
    pads_.push_back(j);
    ids_.push_back(SDL_JoystickInstanceID(j));
  }
  UseSdlInput();
  ReopenSdlJoypads();
}

VirtualPads::~VirtualPads() {
  ReopenSdlJoypads();  // the backend lets go of its handles first
  for (void* j : pads_) SDL_JoystickClose(static_cast<SDL_Joystick*>(j));
  for (int id : ids_) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) {
        SDL_JoystickDetachVirtual(i);
        break;
      }
  }
  if (up_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void VirtualPads::Axis(int port, int axis, int16_t value) {
  SDL_JoystickSetVirtualAxis(Pad(pads_, port), axis, value);
}

void VirtualPads::Button(int port, int button, bool down) {
  SDL_JoystickSetVirtualButton(Pad(pads_, port), button, down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualPads::Hat(int port, uint8_t bits) { SDL_JoystickSetVirtualHat(Pad(pads_, port), 0, bits); }

}  // namespace platform::testing
