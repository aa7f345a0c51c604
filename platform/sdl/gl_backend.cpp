// The OpenGL drawing backend on the SDL window: the display calls, and every
// draw turned into textured quads for the batcher.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/graphics.h"
#include "platform/graphics_backend.h"
#include "platform/log.h"
#include "platform/sdl/gl_atlas.h"
#include "platform/sdl/gl_quads.h"
#include "platform/sdl/window.h"

namespace platform::gfx {
namespace {

using sdl::GLTexture;
using sdl::QuadInstance;

class GLBackend : public Backend {
 public:
  bool OpenDisplay(int width, int height, int depth, int hz, int) override {
    if (!sdl::ShowWindow(width, height, depth > 0, hz)) return false;
    if (!ready_ && !StartGL()) return false;
    // Presenting once makes the GL surface take the window's new size.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    sdl::SwapWindow();
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
  }
  void CloseDisplay() override {
    Submit();
    sdl::HideWindow();
  }

  std::vector<DisplayMode> Modes() override {
    std::vector<DisplayMode> out;
    if (!sdl::InitVideo()) return out;
    int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; ++i) {
      SDL_DisplayMode m;
      if (SDL_GetDisplayMode(0, i, &m) == 0)
        out.push_back({m.w, m.h, int(SDL_BYTESPERPIXEL(m.format)) * 8, m.refresh_rate});
    }
    return out;
  }
  void DesktopSize(int& width, int& height) override {
    width = height = 0;
    SDL_DisplayMode m;
    if (sdl::InitVideo() && SDL_GetDesktopDisplayMode(0, &m) == 0) width = m.w, height = m.h;
  }
  void SetVirtualResolution(float width, float height) override {
    Submit();
    vw_ = width, vh_ = height;
  }

  void Cls(int r, int g, int b) override {
    if (!ready_) return;
    Submit();
    glClearColor(r / 255.0f, g / 255.0f, b / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void Draw(const DrawCall& c) override;

  void Flip() override {
    if (!ready_) return;
    Submit();
    sdl::SwapWindow();
  }

  void FlushQueued() override { Submit(true); }

  int CreateTexture(const std::vector<Pixels>& frames, int flags) override {
    int id = nextTexture_++;
    GLTexture& t = textures_[id] = sdl::PackFrames(frames, flags, maxTexture_);
    if (ready_) sdl::Upload(t);
    return id;
  }
  void UpdateFrame(int texture, int frame, const Pixels& pixels) override {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    Submit();  // quads already queued keep the old picture
    sdl::ReplaceFrame(it->second, frame, pixels);
  }
  void FreeTexture(int texture) override {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    Submit();
    if (it->second.id) glDeleteTextures(1, &it->second.id);
    if (current_ == &it->second) current_ = nullptr;
    textures_.erase(it);
  }

  Pixels ReadPixels(int x, int y, int width, int height) override;
  int MaxTextureSize() override { return maxTexture_; }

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
  bool StartGL() {
    if (!quads_.Init()) return false;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // negative scale mirrors
    white_ = sdl::PackFrames({}, 0, maxTexture_);
    sdl::Upload(white_);
    for (auto& [id, t] : textures_) sdl::Upload(t);
    ready_ = true;
    return true;
  }

  // early: hand a full chunk to the GL now, so a software renderer draws it
  // while the frame is still being built instead of all at Flip.
  void Submit(bool early = false) {
    if (!ready_ || quads_.Empty()) return;
    int dw = 0, dh = 0;
    sdl::DrawableSize(dw, dh);
    quads_.Flush(dw, dh, vw_, vh_);
    if (early) glFlush();
  }

  // The local box (lx, ly, w, h) placed by xf, in the given colour.
  static QuadInstance Placed(const Transform& xf, float lx, float ly, float w, float h, const uint8_t rgba[4]) {
    QuadInstance q;
    q.p0[0] = xf.X(lx, ly);
    q.p0[1] = xf.Y(lx, ly);
    q.u[0] = xf.ix * w;
    q.u[1] = xf.jx * w;
    q.v[0] = xf.iy * h;
    q.v[1] = xf.jy * h;
    std::copy_n(rgba, 4, q.rgba);
    return q;
  }

  void Quad(const Transform& xf, float lx, float ly, float w, float h, const GLTexture& t,
            const std::array<uint16_t, 4>& uv, const uint8_t rgba[4], int blend) {
    QuadInstance q = Placed(xf, lx, ly, w, h, rgba);
    std::copy(uv.begin(), uv.end(), q.uv);
    quads_.Add(q, t.id, blend);
    current_ = &t;
    if (quads_.Pending() >= chunk_) Submit(true);
  }

  // Rects and lines join the run of the image drawn last, with its white
  // texel; else they form a flat run of their own, which fetches no texel
  // (mask blending keeps one to test).
  void Plain(QuadInstance& q, int blend) {
    const GLTexture* t = current_ && quads_.Continues(current_->id, blend) ? current_
                         : blend == MASKBLEND                              ? &white_
                                                                           : nullptr;
    q.uv[0] = q.uv[2] = t ? t->white[0] : 0;
    q.uv[1] = q.uv[3] = t ? t->white[1] : 0;
    quads_.Add(q, t ? t->id : 0, blend);
    if (quads_.Pending() >= chunk_) Submit(true);
  }

  const GLTexture* Texture(int id) {
    auto it = textures_.find(id);
    return it == textures_.end() || !it->second.id ? nullptr : &it->second;
  }

  // Quads per early hand-over: big enough to keep the calls few, small enough
  // that a software renderer starts on a large frame while it is being built
  // and has little left to draw at the end (under Mesa's llvmpipe, 2048 held
  // 60 frames a second with about a tenth more sprites than 4096 or 8192).
  static constexpr size_t chunk_ = 2048;
  bool ready_ = false;
  float vw_ = 1, vh_ = 1;
  GLint maxTexture_ = 8192;
  std::map<int, GLTexture> textures_;
  int nextTexture_ = 1;
  GLTexture white_;
  const GLTexture* current_ = nullptr;  // the image drawn last: rects and lines may use its white texel
  sdl::QuadBatcher quads_;
};

void GLBackend::Draw(const DrawCall& c) {
  if (!ready_) return;
  float a = std::clamp(c.alpha, 0.0f, 1.0f);
  const uint8_t rgba[4] = {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), uint8_t(std::lround(a * 255.0f))};
  switch (c.kind) {
    case DrawKind::Image: {
      const GLTexture* t = Texture(c.data->texture);
      if (t) Quad(c.xf, c.left, c.top, c.w, c.h, *t, t->frames[size_t(c.frame)], rgba, c.blend);
      break;
    }
    case DrawKind::Rect: {
      QuadInstance q = Placed(c.xf, c.left, c.top, c.w, c.h, rgba);
      Plain(q, c.blend);
      break;
    }
    case DrawKind::Line: {
      // A quad one real pixel thick along the transformed line.
      int dw = 0, dh = 0;
      sdl::DrawableSize(dw, dh);
      float px = dw > 0 ? vw_ / float(dw) : 1, py = dh > 0 ? vh_ / float(dh) : 1;
      float ax = c.xf.X(c.left, c.top), ay = c.xf.Y(c.left, c.top);
      float lx = c.left + c.w - c.x, ly = c.top + c.h - c.y;
      float bx = c.xf.X(lx, ly), by = c.xf.Y(lx, ly);
      float ux = bx - ax, uy = by - ay;
      float rx = ux / px, ry = uy / py;  // in real pixels
      float len = std::sqrt(rx * rx + ry * ry);
      if (len < 1e-6f) ux = px, uy = 0, rx = 1, ry = 0, len = 1;  // a point: one pixel
      float nx = -ry / len * px, ny = rx / len * py;              // one real pixel across
      QuadInstance q{};
      q.p0[0] = ax - nx * 0.5f;
      q.p0[1] = ay - ny * 0.5f;
      q.u[0] = ux;
      q.u[1] = uy;
      q.v[0] = nx;
      q.v[1] = ny;
      std::copy_n(rgba, 4, q.rgba);
      Plain(q, c.blend);
      break;
    }
    case DrawKind::Text: {
      const GLTexture* t = Texture(c.font->texture);
      if (!t || !c.text) break;
      int pen = 0;
      for (unsigned char ch : *c.text) {
        const Glyph& g = c.font->glyphs[ch];
        if (g.w > 0)
          Quad(c.xf, c.left + float(pen + g.x), c.top + float(g.y), float(g.w), float(g.h), *t, t->frames[ch],
               rgba, c.blend);
        pen += g.advance;
      }
      break;
    }
  }
}

Pixels GLBackend::ReadPixels(int x, int y, int width, int height) {
  Pixels out(width, height, false);
  if (!ready_ || width <= 0 || height <= 0) return out;
  Submit();
  int dw = 0, dh = 0;
  sdl::DrawableSize(dw, dh);
  // Only the part inside the drawable is read; the rest stays black.
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + width, dw), y1 = std::min(y + height, dh);
  if (x1 <= x0 || y1 <= y0) return out;
  int rw = x1 - x0, rh = y1 - y0;
  std::vector<uint8_t> rows(size_t(rw) * rh * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(x0, dh - y1, rw, rh, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  for (int j = 0; j < rh; ++j)  // GL's rows run bottom up
    std::copy_n(&rows[size_t(rh - 1 - j) * rw * 4], size_t(rw) * 4, out.At(x0 - x, y0 - y + j));
  return out;
}

}  // namespace

// Never destroyed: image handles held in other statics free their textures
// through it until the very end of the run.
Backend& OpenGLBackend() {
  static GLBackend* backend = new GLBackend;
  return *backend;
}

}  // namespace platform::gfx
