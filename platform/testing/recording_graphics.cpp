// The recording drawing backend for tests.
#include "platform/testing/recording_graphics.h"

#include <algorithm>

namespace platform::testing {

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
  log.push_back(std::move(rec));
}

void RecordingGraphics::Flip() {
  ++flips;
  DrawRecord rec;
  rec.kind = DrawRecord::Flip;
  log.push_back(rec);
}

int RecordingGraphics::CreateTexture(const std::vector<gfx::Pixels>&, int) { return nextTexture_++; }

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
