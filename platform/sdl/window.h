// The one SDL window and its OpenGL 3.3 core context, alive from the first
// Graphics call to the end of the run. The drawing layer opens and reshapes it;
// input and audio use PumpEvents and VideoReady.
#pragma once
#include <string>

struct SDL_Window;

namespace platform::sdl {

bool InitVideo();                 // SDL's video subsystem, once; false (logged) without a display
bool VideoReady();                // video is initialised
void PumpEvents();                // takes in the window system's events; nothing before video is up

SDL_Window* MainWindow();         // nullptr before the first successful ShowWindow
// Creates the window and context on the first call, later resizes it or
// switches it to or from full screen (the context and its textures stay).
bool ShowWindow(int width, int height, bool fullscreen, int hz);
void HideWindow();
void DrawableSize(int& width, int& height);  // real pixels of the window's GL surface
void WindowSize(int& width, int& height);    // window coordinates (mouse positions)
void SwapWindow();
void SetTitle(const std::string& title);

}  // namespace platform::sdl
