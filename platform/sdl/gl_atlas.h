// One GL texture per image or font: its frames packed side by side, each with
// a one-pixel border copied from its edge so filtering never reaches a
// neighbour, plus a white texel that rects and lines draw with (so they never
// force a texture change).
#pragma once
#include <epoxy/gl.h>

#include <array>
#include <vector>

#include "platform/graphics_backend.h"

namespace platform::sdl {

struct GLTexture {
  GLuint id = 0;                     // 0 until uploaded (images made before the GL context)
  int width = 0, height = 0;
  int flags = 0;                     // image flags; FILTEREDIMAGE picks linear filtering
  std::vector<std::array<uint16_t, 4>> frames;  // u0, v0, u1, v1 over 65535
  std::array<uint16_t, 2> white{};   // a texel that is opaque white
  std::vector<std::array<int, 2>> origins;     // frame top-left in texels
  std::vector<uint8_t> pending;      // RGBA waiting for a context
};

// Packs the frames; the texels wait in pending until Upload.
GLTexture PackFrames(const std::vector<gfx::Pixels>& frames, int flags, int maxSize);
bool Upload(GLTexture& texture);     // needs a current context; frees pending
void ReplaceFrame(GLTexture& texture, int frame, const gfx::Pixels& pixels);

}  // namespace platform::sdl
