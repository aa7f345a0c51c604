// The seam behind platform/graphics.h. The free functions keep the shared
// drawing state, the handles and the decoded pixels; a Backend (OpenGL on the
// SDL window, or the recording one for tests) gets each draw fully resolved.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::gfx {

struct Pixels {                  // RGBA bytes, top row first
  int width = 0, height = 0;
  bool alpha = true;             // the source had an alpha channel
  std::vector<uint8_t> rgba;
  Pixels() = default;
  Pixels(int w, int h, bool a = true) : width(w), height(h), alpha(a), rgba(size_t(w) * h * 4, 0) {}
  uint8_t* At(int x, int y) { return rgba.data() + (size_t(y) * width + x) * 4; }
  const uint8_t* At(int x, int y) const { return rgba.data() + (size_t(y) * width + x) * 4; }
};

struct DisplayMode {
  int width = 0, height = 0, depth = 0, hz = 0;
};

// Local drawing coordinates to virtual-screen ones:
// vx = ix * lx + iy * ly + tx, vy = jx * lx + jy * ly + ty.
struct Transform {
  float ix = 1, iy = 0, jx = 0, jy = 1, tx = 0, ty = 0;
  float X(float lx, float ly) const { return ix * lx + iy * ly + tx; }
  float Y(float lx, float ly) const { return jx * lx + jy * ly + ty; }
};

struct Glyph {                   // one character of an image font
  int advance = 0;               // pen move in pixels
  int x = 0, y = 0;              // bitmap's top-left from the pen at the line's top
  int w = 0, h = 0;              // bitmap size (0 for blanks)
  bool missing = false;          // the face has no glyph for it: FreeType's box is drawn instead
};

struct FontData {                // a rendered face at one size; frame c of its texture is character c
  int height = 0;                // line height in pixels (TextHeight)
  Glyph glyphs[256];
  int texture = 0;               // the backend's texture, 0 when none (fake fonts)
};

struct ImageData {               // the pixels of one image, shared by every handle that loaded it
  int width = 0, height = 0, frames = 0, flags = 0;
  int texture = 0;               // the backend's texture
};

enum class DrawKind { Image, Rect, Line, Text };

struct DrawCall {                // one draw with the drawing state resolved
  DrawKind kind = DrawKind::Rect;
  int image = 0, frame = 0;      // image handle and frame (images); font handle in image (text)
  float x = 0, y = 0;            // the point asked for
  float w = 0, h = 0;            // rect: size; line: the end point; image: frame size
  float left = 0, top = 0;       // local top-left of the box (minus the handle)
  const std::string* text = nullptr;
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  int blend = 0;
  float sx = 1, sy = 1, rotation = 0;
  Transform xf;                  // local to virtual: rotation, scale, then (x, y) plus the origin
  const ImageData* data = nullptr;
  const FontData* font = nullptr;
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual bool OpenDisplay(int width, int height, int depth, int hz, int flags) = 0;
  virtual void CloseDisplay() = 0;
  virtual std::vector<DisplayMode> Modes() = 0;
  virtual void DesktopSize(int& width, int& height) = 0;
  virtual void SetVirtualResolution(float width, float height) = 0;

  virtual void Cls(int r, int g, int b) = 0;
  virtual void Draw(const DrawCall& call) = 0;
  virtual void Flip() = 0;
  virtual void FlushQueued() {}

  // Frames may differ in size (glyphs). Returns a texture id above 0.
  virtual int CreateTexture(const std::vector<Pixels>& frames, int flags) = 0;
  virtual void UpdateFrame(int texture, int frame, const Pixels& pixels) = 0;
  virtual void FreeTexture(int texture) = 0;
  virtual Pixels ReadPixels(int x, int y, int width, int height) = 0;  // back buffer, real pixels
  // The widest and tallest texture it can hold: loaded pictures must fit.
  virtual int MaxTextureSize() { return 8192; }

  virtual void MousePosition(float& x, float& y) = 0;  // virtual units
  virtual void MoveMouse(float x, float y) = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual void ShowPointer(bool shown) = 0;

  // Test hooks: a backend may stand in for files that are not there.
  virtual bool FakeImageFile(const std::filesystem::path& path, Pixels& out) {
    (void)path, (void)out;
    return false;
  }
  virtual bool FakeMissingFonts() { return false; }
};

// The backend in use; the OpenGL one unless a test installed another.
Backend& CurrentBackend();
// Installs a backend (nullptr: the OpenGL one). Every handle, cached image and
// font is dropped and the drawing state goes back to its defaults.
void InstallBackend(Backend* backend);
Backend& OpenGLBackend();        // defined with the OpenGL backend

// The transform of the current scale and rotation placed at (x, y) + origin.
Transform CurrentTransform(float x, float y);

}  // namespace platform::gfx
