// SDL video start-up and the game's single window with its GL context.
#include "platform/sdl/window.h"

#include <SDL.h>

#include "platform/log.h"

namespace platform::sdl {
namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool videoTried = false, videoUp = false;
std::string pendingTitle = "Voltrick";

// Our text is Latin-1; SDL wants UTF-8.
std::string Utf8(const std::string& latin1) {
  std::string out;
  for (unsigned char c : latin1) {
    if (c < 0x80) {
      out += char(c);
    } else {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

bool CreateWindow(int width, int height) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  window = SDL_CreateWindow(Utf8(pendingTitle).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) {
    LogLine(std::string("\tCould not open a window: ") + SDL_GetError());
    return false;
  }
  context = SDL_GL_CreateContext(window);
  if (!context) {
    LogLine(std::string("\tCould not create an OpenGL 3.3 context: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    window = nullptr;
    return false;
  }
  SDL_GL_MakeCurrent(window, context);
  SDL_GL_SetSwapInterval(0);  // presenting never waits for the vertical blank
  return true;
}

}  // namespace

bool InitVideo() {
  if (!videoTried) {
    videoTried = true;
    videoUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoUp) LogLine(std::string("\tCould not start SDL video: ") + SDL_GetError());
  }
  return videoUp;
}

bool VideoReady() { return videoUp; }

void PumpEvents() {
  if (videoUp) SDL_PumpEvents();
}

SDL_Window* MainWindow() { return window; }

bool ShowWindow(int width, int height, bool fullscreen, int hz) {
  if (!InitVideo()) return false;
  if (!window && !CreateWindow(width, height)) return false;
  if (fullscreen) {
    SDL_DisplayMode want{0, width, height, hz, nullptr}, got{};
    int display = SDL_GetWindowDisplayIndex(window);
    if (!SDL_GetClosestDisplayMode(display < 0 ? 0 : display, &want, &got)) return false;
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, width, height);
    if (SDL_SetWindowDisplayMode(window, &got) != 0 || SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0) {
      LogLine(std::string("\tCould not switch to full screen: ") + SDL_GetError());
      return false;
    }
  } else {
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  SDL_GL_MakeCurrent(window, context);
  SDL_ShowWindow(window);
  SDL_RaiseWindow(window);
  SDL_PumpEvents();
  return true;
}

void HideWindow() {
  if (!window) return;
  SDL_SetWindowFullscreen(window, 0);
  SDL_HideWindow(window);
}

void DrawableSize(int& width, int& height) {
  width = height = 0;
  if (window) SDL_GL_GetDrawableSize(window, &width, &height);
}

void WindowSize(int& width, int& height) {
  width = height = 0;
  if (window) SDL_GetWindowSize(window, &width, &height);
}

void SwapWindow() {
  if (window) SDL_GL_SwapWindow(window);
}

void SetTitle(const std::string& title) {
  pendingTitle = title;
  if (window) SDL_SetWindowTitle(window, Utf8(title).c_str());
}

}  // namespace platform::sdl
