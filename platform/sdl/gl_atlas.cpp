// Packing an image's frames into one texture with replicated borders.
#include "platform/sdl/gl_atlas.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"
#include "platform/log.h"

namespace platform::sdl {
namespace {

constexpr int kWhiteBlock = 3;  // 3 x 3 white, sampled at its centre

uint16_t Norm(int texel2, int size) {  // texel2 is twice the texel coordinate
  return uint16_t(std::lround(double(texel2) * 65535.0 / (2.0 * size)));
}

// Writes a frame with its one-texel border at (x - 1, y - 1) of dst (stride in pixels).
void Blit(uint8_t* dst, int stride, int x, int y, const gfx::Pixels& px) {
  for (int j = -1; j <= px.height; ++j) {
    int sy = std::clamp(j, 0, px.height - 1);
    for (int i = -1; i <= px.width; ++i) {
      int sx = std::clamp(i, 0, px.width - 1);
      std::copy_n(px.At(sx, sy), 4, dst + (size_t(y + j) * stride + (x + i)) * 4);
    }
  }
}

void SetFrameCoords(GLTexture& t, int frame, int w, int h) {
  auto [x, y] = t.origins[size_t(frame)];
  t.frames[size_t(frame)] = {Norm(2 * x, t.width), Norm(2 * y, t.height), Norm(2 * (x + w), t.width),
                             Norm(2 * (y + h), t.height)};
}

}  // namespace

GLTexture PackFrames(const std::vector<gfx::Pixels>& frames, int flags, int maxSize) {
  GLTexture t;
  t.flags = flags;
  // Shelf packing in frame order, rows as wide as a square of the total area.
  double area = kWhiteBlock * kWhiteBlock;
  int widest = kWhiteBlock;
  for (const auto& f : frames) {
    area += double(f.width + 2) * (f.height + 2);
    widest = std::max(widest, f.width + 2);
  }
  int rowWidth = std::clamp(int(std::ceil(std::sqrt(area) * 1.05)), widest, std::max(widest, maxSize));
  t.origins.resize(frames.size());
  int x = kWhiteBlock, y = 0, shelf = kWhiteBlock, width = kWhiteBlock;
  for (size_t i = 0; i < frames.size(); ++i) {
    int w = frames[i].width + 2, h = frames[i].height + 2;
    if (x + w > rowWidth) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    t.origins[i] = {x + 1, y + 1};
    x += w;
    shelf = std::max(shelf, h);
    width = std::max(width, x);
  }
  t.width = width;
  t.height = y + shelf;
  if (t.width > maxSize || t.height > maxSize) {
    LogLine("\tImage too large for one texture: " + std::to_string(t.width) + "x" + std::to_string(t.height));
    t.width = t.height = 0;
    return t;
  }
  t.pending.assign(size_t(t.width) * t.height * 4, 0);
  for (int j = 0; j < kWhiteBlock; ++j)
    for (int i = 0; i < kWhiteBlock; ++i) std::fill_n(&t.pending[(size_t(j) * t.width + i) * 4], 4, uint8_t(255));
  t.white = {Norm(3, t.width), Norm(3, t.height)};
  t.frames.resize(frames.size());
  for (size_t i = 0; i < frames.size(); ++i) {
    if (frames[i].width > 0 && frames[i].height > 0)
      Blit(t.pending.data(), t.width, t.origins[i][0], t.origins[i][1], frames[i]);
    SetFrameCoords(t, int(i), frames[i].width, frames[i].height);
  }
  return t;
}

bool Upload(GLTexture& t) {
  if (t.id || t.width == 0) return t.id != 0;
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pending.data());
  bool filtered = (t.flags & FILTEREDIMAGE) != 0;
  GLint mag = filtered ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  t.pending.clear();
  t.pending.shrink_to_fit();
  return true;
}

void ReplaceFrame(GLTexture& t, int frame, const gfx::Pixels& px) {
  if (frame < 0 || frame >= int(t.frames.size()) || px.width <= 0 || px.height <= 0) return;
  auto [x, y] = t.origins[size_t(frame)];
  if (!t.id) {
    Blit(t.pending.data(), t.width, x, y, px);
    return;
  }
  std::vector<uint8_t> block(size_t(px.width + 2) * (px.height + 2) * 4);
  Blit(block.data(), px.width + 2, 1, 1, px);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x - 1, y - 1, px.width + 2, px.height + 2, GL_RGBA, GL_UNSIGNED_BYTE,
                  block.data());
}

}  // namespace platform::sdl
