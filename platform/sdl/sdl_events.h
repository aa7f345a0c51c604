// The one place that takes SDL's pending events off the queue. Input queries
// poll here (the window code's PumpEvents only refreshes SDL's own state);
// every event goes to the input layer and then to each listener, for code
// that wants window events too.
#pragma once
#include <functional>

union SDL_Event;

namespace platform::sdl {

// Takes every pending event when SDL's event subsystem is up; else does nothing.
void PollEvents();
// Called with every event, after the input layer has seen it. Returns an id for RemoveEventListener.
int AddEventListener(std::function<void(const SDL_Event&)> listener);
void RemoveEventListener(int id);

// Internal: the SDL input backend's handler (platform/sdl/sdl_input.cpp).
void HandleInputEvent(const SDL_Event& event);

}  // namespace platform::sdl
