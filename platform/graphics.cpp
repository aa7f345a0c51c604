// The drawing layer's free functions: the one shared drawing state, the
// display calls, and each draw resolved into a DrawCall for the backend.
#include "platform/graphics.h"

#include <cmath>

#include "platform/graphics_backend.h"
#include "platform/graphics_registry.h"

namespace platform {
using namespace gfx;

namespace {

struct State {
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  int blend = MASKBLEND;
  float sx = 1, sy = 1, rotation = 0;
  float cosR = 1, sinR = 0;              // of the rotation, worked out when it changes
  float ix = 1, iy = 0, jx = 0, jy = 1;  // rotation and scale as a matrix
  float originX = 0, originY = 0, handleX = 0, handleY = 0;
  int clsR = 0, clsG = 0, clsB = 0;
  float virtualW = 0, virtualH = 0;
  int width = 0, height = 0;             // the open display, 0 when none
  int driver = 0;
};

State st;
Backend* installed = nullptr;
std::vector<DisplayMode> modeList;

// Clockwise on the y-down screen: (1, 0) turns towards (cos, sin).
void UpdateMatrix() {
  st.ix = st.cosR * st.sx;
  st.iy = -st.sinR * st.sy;
  st.jx = st.sinR * st.sx;
  st.jy = st.cosR * st.sy;
}

DrawCall NewCall(DrawKind kind, float x, float y) {
  DrawCall c;
  c.kind = kind;
  c.x = x;
  c.y = y;
  c.r = st.r, c.g = st.g, c.b = st.b;
  c.alpha = st.alpha;
  c.blend = st.blend;
  c.sx = st.sx, c.sy = st.sy, c.rotation = st.rotation;
  c.xf = CurrentTransform(x, y);
  c.left = -st.handleX;
  c.top = -st.handleY;
  return c;
}

}  // namespace

namespace gfx {
Backend& CurrentBackend() { return installed ? *installed : OpenGLBackend(); }

void InstallBackend(Backend* backend) {
  ResetImages();
  ResetFonts();
  st = State{};
  modeList.clear();
  installed = backend;
}

Transform CurrentTransform(float x, float y) {
  return Transform{st.ix, st.iy, st.jx, st.jy, x + st.originX, y + st.originY};
}
}  // namespace gfx

int GLDriver2D() { return 1; }
void SetGraphicsDriver(int driver) { st.driver = driver; }

int Graphics(int width, int height, int depth, int hz, int flags) {
  if (width <= 0 || height <= 0) return 0;
  if (!CurrentBackend().OpenDisplay(width, height, depth, hz, flags)) return 0;
  // A new display starts from the default drawing state; handles and fonts stay.
  State fresh;
  fresh.driver = st.driver;
  st = fresh;
  st.width = width;
  st.height = height;
  SetVirtualResolution(float(width), float(height));
  return 1;
}

void EndGraphics() {
  if (st.width == 0) return;
  CurrentBackend().CloseDisplay();
  st.width = st.height = 0;
}

int GraphicsModeExists(int width, int height, int depth, int hz) {
  if (width <= 0 || height <= 0) return 0;
  if (depth == 0) {  // a window of any size up to the desktop
    int dw = 0, dh = 0;
    CurrentBackend().DesktopSize(dw, dh);
    return width <= dw && height <= dh ? 1 : 0;
  }
  for (const DisplayMode& m : CurrentBackend().Modes())
    if (m.width == width && m.height == height && m.depth == depth && (hz == 0 || m.hz == hz)) return 1;
  return 0;
}

int CountGraphicsModes() {
  modeList = CurrentBackend().Modes();
  return int(modeList.size());
}

void GetGraphicsMode(int index, int& width, int& height, int& depth, int& hz) {
  if (modeList.empty()) modeList = CurrentBackend().Modes();
  if (index < 0 || index >= int(modeList.size())) {
    width = height = depth = hz = 0;
    return;
  }
  const DisplayMode& m = modeList[size_t(index)];
  width = m.width, height = m.height, depth = m.depth, hz = m.hz;
}

int GraphicsWidth() { return st.width; }
int GraphicsHeight() { return st.height; }

void Flip(int) { CurrentBackend().Flip(); }
void FlushGraphics() { CurrentBackend().FlushQueued(); }
void Cls() { CurrentBackend().Cls(st.clsR, st.clsG, st.clsB); }
void SetClsColor(int r, int g, int b) { st.clsR = r, st.clsG = g, st.clsB = b; }

void SetVirtualResolution(float width, float height) {
  if (!(width > 0) || !(height > 0)) return;
  st.virtualW = width;
  st.virtualH = height;
  CurrentBackend().SetVirtualResolution(width, height);
}
float VirtualResolutionWidth() { return st.virtualW; }
float VirtualResolutionHeight() { return st.virtualH; }

void DrawImage(int image, float x, float y, int frame) {
  const ImageEntry* e = FindImage(image);
  if (!e || frame < 0 || frame >= e->data->frames) return;  // nothing, and not counted
  DrawCall c = NewCall(DrawKind::Image, x, y);
  c.image = image;
  c.frame = frame;
  c.data = e->data.get();
  c.w = float(c.data->width);
  c.h = float(c.data->height);
  c.left = -e->handleX;
  c.top = -e->handleY;
  CurrentBackend().Draw(c);
}

void DrawRect(float x, float y, float width, float height) {
  DrawCall c = NewCall(DrawKind::Rect, x, y);
  c.w = width;
  c.h = height;
  CurrentBackend().Draw(c);
}

void DrawLine(float x1, float y1, float x2, float y2) {
  DrawCall c = NewCall(DrawKind::Line, x1, y1);
  c.w = x2;
  c.h = y2;
  CurrentBackend().Draw(c);
}

void DrawText(const std::string& text, float x, float y) {
  DrawCall c = NewCall(DrawKind::Text, x, y);
  c.text = &text;
  c.font = &CurrentFontData();
  c.image = GetImageFont();
  c.w = TextWidth(text);
  c.h = TextHeight(text);
  CurrentBackend().Draw(c);
}

void SetColor(int r, int g, int b) {
  auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
  st.r = clamp(r), st.g = clamp(g), st.b = clamp(b);
}
void GetColor(int& r, int& g, int& b) { r = st.r, g = st.g, b = st.b; }
void SetAlpha(float alpha) { st.alpha = alpha; }
float GetAlpha() { return st.alpha; }
void SetBlend(int mode) {
  if (mode >= MASKBLEND && mode <= SHADEBLEND) st.blend = mode;
}
int GetBlend() { return st.blend; }
void SetScale(float sx, float sy) {
  st.sx = sx, st.sy = sy;
  UpdateMatrix();
}
void GetScale(float& sx, float& sy) { sx = st.sx, sy = st.sy; }
void SetRotation(float degrees) {
  st.rotation = degrees;
  double rad = double(degrees) * (M_PI / 180.0);
  st.cosR = float(std::cos(rad));
  st.sinR = float(std::sin(rad));
  UpdateMatrix();
}
float GetRotation() { return st.rotation; }
void SetOrigin(float x, float y) { st.originX = x, st.originY = y; }
void SetHandle(float x, float y) { st.handleX = x, st.handleY = y; }

float VirtualMouseX() {
  float x = 0, y = 0;
  CurrentBackend().MousePosition(x, y);
  return x;
}
float VirtualMouseY() {
  float x = 0, y = 0;
  CurrentBackend().MousePosition(x, y);
  return y;
}
void MoveVirtualMouse(float x, float y) { CurrentBackend().MoveMouse(x, y); }

void AppTitle(const std::string& title) { CurrentBackend().SetTitle(title); }
void HideMouse() { CurrentBackend().ShowPointer(false); }
void ShowMouse() { CurrentBackend().ShowPointer(true); }

}  // namespace platform
