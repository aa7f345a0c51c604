// Made-up SDL events for tests of the real input backend.
#include "platform/testing/sdl_event_injection.h"

#include <SDL.h>

#include <cstring>

#include "platform/input_backend.h"

namespace platform::testing {
namespace {

// A made-up event counts as just arrived: the next query pumps, even in the
// millisecond of the last pump.
void Push(SDL_Event& e) {
  SDL_PushEvent(&e);
  ExpireInputPump();
}

}  // namespace

bool StartSdlEvents() { return SDL_InitSubSystem(SDL_INIT_EVENTS) == 0; }

void StopSdlEvents() {
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void InjectKey(const std::string& scancodeName, bool down, bool repeat) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.scancode = SDL_GetScancodeFromName(scancodeName.c_str());
  Push(e);
}

void InjectText(const std::string& utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, utf8.c_str(), sizeof e.text.text - 1);
  Push(e);
}

void InjectMouseButton(int sdlButton, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = static_cast<Uint8>(sdlButton);
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  Push(e);
}

void InjectQuit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  Push(e);
}

void InjectWindowClose() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  Push(e);
}

}  // namespace platform::testing
