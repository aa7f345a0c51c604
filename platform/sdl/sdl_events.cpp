// SDL event pump shared by input and window code.
#include "platform/sdl/sdl_events.h"

#include <SDL.h>

#include <utility>
#include <vector>

namespace platform::sdl {
namespace {

struct Listener {
  int id;
  std::function<void(const SDL_Event&)> call;
};

std::vector<Listener> listeners;
int nextId = 1;
int mouseX = 0, mouseY = 0;

void TrackMouse(const SDL_Event& e) {
  if (e.type == SDL_MOUSEMOTION) mouseX = e.motion.x, mouseY = e.motion.y;
  else if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) mouseX = e.button.x, mouseY = e.button.y;
}

}  // namespace

void PollEvents() {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    TrackMouse(e);
    HandleInputEvent(e);
    // A listener may add or remove listeners: walk a copy.
    auto now = listeners;
    for (auto& l : now) l.call(e);
  }
}

int AddEventListener(std::function<void(const SDL_Event&)> listener) {
  listeners.push_back(Listener{nextId, std::move(listener)});
  return nextId++;
}

void RemoveEventListener(int id) {
  std::erase_if(listeners, [id](const Listener& l) { return l.id == id; });
}

void RawMousePosition(int& x, int& y) {
  x = mouseX;
  y = mouseY;
}

}  // namespace platform::sdl
