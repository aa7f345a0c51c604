// The OpenGL drawing backend on the SDL window (display part; drawing follows).
#include <SDL.h>

#include <algorithm>

#include "platform/graphics_backend.h"
#include "platform/sdl/window.h"

namespace platform::gfx {
namespace {

class GLBackend : public Backend {
 public:
  bool OpenDisplay(int width, int height, int depth, int hz, int) override {
    return sdl::ShowWindow(width, height, depth > 0, hz);
  }
  void CloseDisplay() override { sdl::HideWindow(); }

  std::vector<DisplayMode> Modes() override {
    std::vector<DisplayMode> out;
    if (!sdl::InitVideo()) return out;
    int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; ++i) {
      SDL_DisplayMode m;
      if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
      out.push_back({m.w, m.h, int(SDL_BYTESPERPIXEL(m.format)) * 8, m.refresh_rate});
    }
    return out;
  }
  void DesktopSize(int& width, int& height) override {
    width = height = 0;
    SDL_DisplayMode m;
    if (sdl::InitVideo() && SDL_GetDesktopDisplayMode(0, &m) == 0) width = m.w, height = m.h;
  }
  void SetVirtualResolution(float width, float height) override { vw_ = width, vh_ = height; }

  void Cls(int, int, int) override {}
  void Draw(const DrawCall&) override {}
  void Flip() override { sdl::SwapWindow(); }
  int CreateTexture(const std::vector<Pixels>&, int) override { return ++nextTexture_; }
  void UpdateFrame(int, int, const Pixels&) override {}
  void FreeTexture(int) override {}
  Pixels ReadPixels(int, int, int width, int height) override { return Pixels(width, height); }

  void MousePosition(float& x, float& y) override {
    int mx = 0, my = 0, ww = 0, wh = 0;
    sdl::PumpEvents();
    SDL_GetMouseState(&mx, &my);
    sdl::WindowSize(ww, wh);
    x = ww > 0 ? float(mx) * vw_ / float(ww) : 0;
    y = wh > 0 ? float(my) * vh_ / float(wh) : 0;
  }
  void MoveMouse(float x, float y) override {
    int ww = 0, wh = 0;
    sdl::WindowSize(ww, wh);
    if (!sdl::MainWindow() || vw_ <= 0 || vh_ <= 0) return;
    SDL_WarpMouseInWindow(sdl::MainWindow(), int(x * float(ww) / vw_), int(y * float(wh) / vh_));
  }
  void SetTitle(const std::string& title) override { sdl::SetTitle(title); }
  void ShowPointer(bool shown) override {
    if (sdl::InitVideo()) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  }

 private:
  float vw_ = 1, vh_ = 1;
  int nextTexture_ = 0;
};

}  // namespace

Backend& OpenGLBackend() {
  static GLBackend backend;
  return backend;
}

}  // namespace platform::gfx
