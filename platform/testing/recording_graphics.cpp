// The recording drawing backend for tests.
#include "platform/testing/recording_graphics.h"

#include <algorithm>

namespace platform::testing {

namespace {

// Bounds of the local rectangle (x, y, w, h) after the draw's transform.
Box Landed(const gfx::Transform& xf, float x, float y, float w, float h) {
  const float xs[4] = {x, x + w, x, x + w}, ys[4] = {y, y, y + h, y + h};
  Box b{xf.X(x, y), xf.Y(x, y), xf.X(x, y), xf.Y(x, y)};
  for (int i = 1; i < 4; ++i) {
    b.left = std::min(b.left, xf.X(xs[i], ys[i])), b.right = std::max(b.right, xf.X(xs[i], ys[i]));
    b.top = std::min(b.top, xf.Y(xs[i], ys[i])), b.bottom = std::max(b.bottom, xf.Y(xs[i], ys[i]));
  }
  return b;
}

// The glyphs are placed as the OpenGL backend places them: each bitmap at the
// pen plus its offset, the pen moving by the advance.
Box InkOf(const gfx::DrawCall& c) {
  Box ink;
  if (!c.font || !c.text) return ink;
  int pen = 0;
  bool any = false;
  for (unsigned char ch : *c.text) {
    const gfx::Glyph& g = c.font->glyphs[ch];
    if (g.w > 0 && g.h > 0) {
      Box b = Landed(c.xf, c.left + float(pen + g.x), c.top + float(g.y), float(g.w), float(g.h));
      if (!any) ink = b;
      ink.left = std::min(ink.left, b.left), ink.top = std::min(ink.top, b.top);
      ink.right = std::max(ink.right, b.right), ink.bottom = std::max(ink.bottom, b.bottom);
      any = true;
    }
    pen += g.advance;
  }
  return ink;
}

}  // namespace

RecordingGraphics::RecordingGraphics() {
  const int sizes[][2] = {{640, 480},  {800, 600},  {1024, 768}, {1280, 720},  {1280, 800},
                          {1280, 960}, {1280, 1024}, {1366, 768}, {1600, 900}, {1920, 1080}};
  for (auto& s : sizes) modes.push_back({s[0], s[1], 32, 60});
}

void RecordingGraphics::FakeImage(const std::string& name, int width, int height) {
  fakeImages_[name] = {width, height};
}

std::vector<DrawRecord> RecordingGraphics::Of(DrawRecord::Kind kind) const {
  std::vector<DrawRecord> out;
  for (const DrawRecord& r : log)
    if (r.kind == kind) out.push_back(r);
  return out;
}

bool RecordingGraphics::OpenDisplay(int width, int height, int depth, int hz, int) {
  if (depth > 0) {
    bool found = false;
    for (auto& m : modes)
      found = found || (m.width == width && m.height == height && m.depth == depth && (hz == 0 || m.hz == hz));
    if (!found) return false;
  } else if (width > desktopWidth || height > desktopHeight) {
    return false;
  }
  displayWidth = width, displayHeight = height, displayDepth = depth;
  return true;
}

void RecordingGraphics::CloseDisplay() { displayWidth = displayHeight = displayDepth = 0; }

void RecordingGraphics::Cls(int r, int g, int b) {
  DrawRecord rec;
  rec.kind = DrawRecord::Cls;
  rec.r = r, rec.g = g, rec.b = b;
  log.push_back(rec);
}

void RecordingGraphics::Draw(const gfx::DrawCall& c) {
  DrawRecord rec;
  rec.kind = DrawRecord::Kind(int(c.kind));
  rec.image = c.image, rec.frame = c.frame;
  rec.x = c.x, rec.y = c.y, rec.w = c.w, rec.h = c.h;
  if (c.text) rec.text = *c.text;
  rec.r = c.r, rec.g = c.g, rec.b = c.b;
  rec.alpha = c.alpha;
  rec.blend = c.blend;
  rec.sx = c.sx, rec.sy = c.sy, rec.rotation = c.rotation;
  float lx = c.left + c.w * 0.5f, ly = c.top + c.h * 0.5f;
  if (c.kind == DrawKind::Line) lx = c.left + (c.w - c.x) * 0.5f, ly = c.top + (c.h - c.y) * 0.5f;
  rec.cx = c.xf.X(lx, ly);
  rec.cy = c.xf.Y(lx, ly);
  if (c.kind != DrawKind::Line) rec.box = Landed(c.xf, c.left, c.top, c.w, c.h);
  if (c.kind == DrawKind::Text) rec.ink = InkOf(c);
  if (c.kind == DrawKind::Text && c.font && c.text)
    for (unsigned char ch : *c.text)
      if (c.font->glyphs[ch].missing) rec.missing += char(ch);
  log.push_back(std::move(rec));
}

void RecordingGraphics::Flip() {
  ++flips;
  DrawRecord rec;
  rec.kind = DrawRecord::Flip;
  log.push_back(rec);
}

int RecordingGraphics::CreateTexture(const std::vector<gfx::Pixels>& frames, int) {
  TextureRecord t;
  t.frames = int(frames.size());
  if (!frames.empty()) t.width = frames[0].width, t.height = frames[0].height;
  for (const gfx::Pixels& f : frames) t.bytes += f.rgba.size();
  textures[nextTexture_] = t;
  return nextTexture_++;
}

gfx::Pixels RecordingGraphics::ReadPixels(int x, int y, int width, int height) {
  gfx::Pixels px(width, height);
  if (backBuffer.empty() || displayWidth <= 0) return px;
  int rows = int(backBuffer.size() / (size_t(displayWidth) * 4));
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) {
      int sx = x + i, sy = y + j;
      if (sx < 0 || sy < 0 || sx >= displayWidth || sy >= rows) continue;
      std::copy_n(&backBuffer[(size_t(sy) * displayWidth + sx) * 4], 4, px.At(i, j));
    }
  return px;
}

bool RecordingGraphics::FakeImageFile(const std::filesystem::path& path, gfx::Pixels& out) {
  for (auto& [name, size] : fakeImages_) {
    std::string p = path.generic_string();
    bool ends = p.size() >= name.size() && p.compare(p.size() - name.size(), name.size(), name) == 0 &&
                (p.size() == name.size() || p[p.size() - name.size() - 1] == '/');
    if (!ends) continue;
    out = gfx::Pixels(size.first, size.second, false);
    std::fill(out.rgba.begin(), out.rgba.end(), uint8_t(255));
    return true;
  }
  return false;
}

namespace {
// Never destroyed at exit: handles in other statics may still call it.
RecordingGraphics* recording = nullptr;
}

RecordingGraphics& UseRecordingGraphics() {
  gfx::InstallBackend(nullptr);  // drop handles while the old backend still lives
  delete recording;
  recording = new RecordingGraphics;
  gfx::InstallBackend(recording);
  return *recording;
}

void UseRealGraphics() { gfx::InstallBackend(nullptr); }

}  // namespace platform::testing
