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
bool polling = false;  // a listener that queries input must not take later events first

}  // namespace

void PollEvents() {
  if (polling || !SDL_WasInit(SDL_INIT_EVENTS)) return;
  polling = true;
  SDL_PumpEvents();  // once: SDL_PollEvent would pump again for every event
  SDL_Event batch[64];
  int n;
  while ((n = SDL_PeepEvents(batch, 64, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0) {
    for (int i = 0; i < n; ++i) {
      const SDL_Event& e = batch[i];
      HandleInputEvent(e);
      if (listeners.empty()) continue;
      auto now = listeners;  // a listener may add or remove listeners
      for (auto& l : now) l.call(e);
    }
  }
  polling = false;
}

int AddEventListener(std::function<void(const SDL_Event&)> listener) {
  listeners.push_back(Listener{nextId, std::move(listener)});
  return nextId++;
}

void RemoveEventListener(int id) {
  std::erase_if(listeners, [id](const Listener& l) { return l.id == id; });
}

}  // namespace platform::sdl
