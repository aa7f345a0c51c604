// The real input backend: SDL keyboard, text, mouse and quit events feed the
// shared input state; joypads are SDL joysticks, opened on the first joypad
// query (the game reads them once at start-up, before any window exists), so
// a pad plugged in later is not seen.
#include <SDL.h>

#include <vector>

#include "platform/input_backend.h"
#include "platform/input_joypad.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_keys.h"

namespace platform {
namespace {

class SdlJoysticks : public JoystickSource {
 public:
  ~SdlJoysticks() override { Close(); }
  void Close() {
    for (SDL_Joystick* j : pads_) SDL_JoystickClose(j);
    pads_.clear();
    tried_ = false;
  }
  int Count() override { return Open() ? static_cast<int>(pads_.size()) : 0; }
  std::string Name(int port) override {
    const char* n = SDL_JoystickName(pads_[port]);
    return n ? n : "";
  }
  int Axes(int port) override { return SDL_JoystickNumAxes(pads_[port]); }
  int Buttons(int port) override { return SDL_JoystickNumButtons(pads_[port]); }
  int Hats(int port) override { return SDL_JoystickNumHats(pads_[port]); }
  int16_t Axis(int port, int axis) override { return SDL_JoystickGetAxis(pads_[port], axis); }
  bool Button(int port, int button) override { return SDL_JoystickGetButton(pads_[port], button) != 0; }
  uint8_t Hat(int port, int hat) override { return SDL_JoystickGetHat(pads_[port], hat); }

 private:
  bool Open() {
    if (tried_) return ok_;
    tried_ = true;
    if (!up_) up_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    if (!up_) return ok_ = false;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_Joystick* j = SDL_JoystickOpen(i)) pads_.push_back(j);
    return ok_ = true;
  }
  bool tried_ = false, ok_ = false, up_ = false;
  std::vector<SDL_Joystick*> pads_;
};

class SdlInput : public InputBackend {
 public:
  void Pump(InputState&) override { sdl::PollEvents(); }
  int JoyCount() override { return reader_.Count(); }
  std::string JoyName(int port) override { return reader_.Name(port); }
  int JoyButtonCaps(int port) override { return reader_.ButtonCaps(port); }
  bool JoyButton(int port, int button) override { return reader_.Button(port, button); }
  float JoyAxisValue(int port, JoyAxis axis) override { return reader_.Axis(port, axis); }
  float JoyHat(int port) override { return reader_.Hat(port); }
  void ReopenJoypads() { sticks_.Close(); }

 private:
  SdlJoysticks sticks_;
  JoypadReader reader_{sticks_};
};

SdlInput& Real() {
  static SdlInput input;
  return input;
}

// Characters 8, 13 and 27 come from key presses (SDL's text events carry only printables).
int CharOfKey(int key) { return key == 8 || key == 13 || key == 27 ? key : 0; }

void TypeUtf8(InputState& state, const char* text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  while (*s) {
    unsigned c = *s++;
    if (c < 0x80) {
      state.Typed(static_cast<int>(c));
    } else if ((c & 0xE0) == 0xC0 && (*s & 0xC0) == 0x80) {
      unsigned cp = (c & 0x1F) << 6 | (*s++ & 0x3F);
      if (cp <= 255) state.Typed(static_cast<int>(cp));  // Latin-1 only
    } else {
      while ((*s & 0xC0) == 0x80) ++s;  // longer sequences lie outside Latin-1
    }
  }
}

int MouseButtonOf(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
  }
  return 0;
}

}  // namespace

InputBackend& SdlInputBackend() { return Real(); }
void ReopenSdlJoypads() { Real().ReopenJoypads(); }

namespace sdl {

void HandleInputEvent(const SDL_Event& e) {
  // Events feed the state only while the SDL backend is the one installed.
  if (&CurrentInputBackend() != &Real()) return;
  InputState& state = CurrentInputState();
  switch (e.type) {
    case SDL_KEYDOWN: {
      int key = KeyFromScancode(e.key.keysym.scancode);
      if (!e.key.repeat) state.KeyPressed(key);
      if (int c = CharOfKey(key)) state.Typed(c);
      break;
    }
    case SDL_KEYUP: state.KeyReleased(KeyFromScancode(e.key.keysym.scancode)); break;
    case SDL_TEXTINPUT: TypeUtf8(state, e.text.text); break;
    case SDL_MOUSEBUTTONDOWN: state.MousePressed(MouseButtonOf(e.button.button)); break;
    case SDL_MOUSEBUTTONUP: state.MouseReleased(MouseButtonOf(e.button.button)); break;
    case SDL_QUIT: state.QuitRequested(); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) state.QuitRequested();
      break;
  }
}

}  // namespace sdl
}  // namespace platform
