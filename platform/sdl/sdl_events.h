// The one place that takes SDL's pending events. Input queries pump here, and
// so may the window code; every event goes to the input layer and to each
// listener (the window code's resize and focus handling, for example).
#pragma once
#include <functional>

union SDL_Event;

namespace platform::sdl {

// Takes every pending event when SDL's event subsystem is up; else does nothing.
void PumpEvents();
// Called with every event, after the input layer has seen it. Returns an id for RemoveEventListener.
int AddEventListener(std::function<void(const SDL_Event&)> listener);
void RemoveEventListener(int id);

// The mouse position in window pixels, from the latest motion or button event.
void RawMousePosition(int& x, int& y);

// Internal: the SDL input backend's handler (platform/sdl/sdl_input.cpp).
void HandleInputEvent(const SDL_Event& event);

}  // namespace platform::sdl
