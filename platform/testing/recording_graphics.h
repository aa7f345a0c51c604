// The drawing layer's test backend: no window, every draw logged with its
// resolved state, the textures alive, configurable display modes, a mouse the
// test moves, and stand-ins for image and font files that are not there.
#pragma once
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/graphics_backend.h"

namespace platform::testing {

using gfx::DrawKind;

struct Box {                     // an upright rectangle on the virtual screen
  float left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
};

struct DrawRecord {              // one logged draw (or Cls / Flip, see kind)
  enum Kind { Image, Rect, Line, Text, Cls, Flip } kind = Image;
  int image = 0, frame = 0;      // image handle and frame; for Text the font handle (0 built-in)
  float x = 0, y = 0;            // the point asked for
  float w = 0, h = 0;            // Rect: size; Line: end point; Image: frame size; Text: TextWidth, TextHeight
  std::string text;
  int r = 0, g = 0, b = 0;       // colour (Cls: the clear colour)
  float alpha = 1;
  int blend = 0;
  float sx = 1, sy = 1, rotation = 0;
  float cx = 0, cy = 0;          // where the box's centre lands on the virtual screen
  Box box;                       // bounds of where the box lands: frame, rect, or Text's TextWidth x TextHeight
  Box ink;                       // Text: bounds of the drawn glyph bitmaps (empty when none is drawn)
  std::string missing;           // Text: its characters the face has no glyph for
};

struct TextureRecord {           // a texture made and not yet freed
  int width = 0, height = 0;     // of its first frame
  int frames = 0;
  size_t bytes = 0;              // RGBA bytes of all its frames
  bool operator==(const TextureRecord&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const TextureRecord& t) {
  return os << t.width << "x" << t.height << " x " << t.frames << " frames";
}

class RecordingGraphics : public gfx::Backend {
 public:
  std::vector<DrawRecord> log;
  std::map<int, TextureRecord> textures;  // by id: every texture made and not freed
  std::vector<gfx::DisplayMode> modes;   // what CountGraphicsModes lists
  int desktopWidth = 1920, desktopHeight = 1080;
  float mouseX = 0, mouseY = 0;          // virtual units; MoveVirtualMouse sets them
  bool fakeFonts = true;                 // a missing font file gives size/2-wide characters
  // The open display: size, depth (0 a window), or width 0 when closed.
  int displayWidth = 0, displayHeight = 0, displayDepth = 0;
  float virtualWidth = 0, virtualHeight = 0;
  std::string title;
  bool pointerShown = true;
  int flips = 0;
  std::vector<uint8_t> backBuffer;       // what ReadPixels answers: RGBA, displayWidth wide; zeros if empty

  RecordingGraphics();
  // An image file that loads as if it were a white opaque PNG of this size.
  // name matches any loaded path that ends with it ("icons.png", "Common/icons.png").
  void FakeImage(const std::string& name, int width, int height);
  void Clear() { log.clear(); }
  std::vector<DrawRecord> Of(DrawRecord::Kind kind) const;

  bool OpenDisplay(int width, int height, int depth, int hz, int flags) override;
  void CloseDisplay() override;
  std::vector<gfx::DisplayMode> Modes() override { return modes; }
  void DesktopSize(int& width, int& height) override { width = desktopWidth, height = desktopHeight; }
  void SetVirtualResolution(float width, float height) override { virtualWidth = width, virtualHeight = height; }
  void Cls(int r, int g, int b) override;
  void Draw(const gfx::DrawCall& call) override;
  void Flip() override;
  int CreateTexture(const std::vector<gfx::Pixels>& frames, int flags) override;
  void UpdateFrame(int, int, const gfx::Pixels&) override {}
  void FreeTexture(int texture) override { textures.erase(texture); }
  gfx::Pixels ReadPixels(int x, int y, int width, int height) override;
  void MousePosition(float& x, float& y) override { x = mouseX, y = mouseY; }
  void MoveMouse(float x, float y) override { mouseX = x, mouseY = y; }
  void SetTitle(const std::string& t) override { title = t; }
  void ShowPointer(bool shown) override { pointerShown = shown; }
  bool FakeImageFile(const std::filesystem::path& path, gfx::Pixels& out) override;
  bool FakeMissingFonts() override { return fakeFonts; }

 private:
  std::map<std::string, std::pair<int, int>> fakeImages_;
  int nextTexture_ = 1;
};

// Installs a fresh recording backend (every handle and the drawing state are
// reset) and returns it. UseRealGraphics goes back to OpenGL.
RecordingGraphics& UseRecordingGraphics();
void UseRealGraphics();

}  // namespace platform::testing
