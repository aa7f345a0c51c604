// The quad batcher: every quad of a frame is one instance in one streaming
// vertex buffer (corners made in the vertex shader); consecutive quads with
// the same texture and blend mode form one instanced draw call. Texture 0
// draws flat colour: rects and lines that start a run of their own fetch no
// texel at all.
#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace platform::sdl {

struct QuadInstance {  // 36 bytes
  float p0[2];         // top-left corner, virtual units
  float u[2], v[2];    // the edges along the frame's width and height
  uint16_t uv[4];      // u0, v0, u1, v1 normalised
  uint8_t rgba[4];     // tint and alpha
};

class QuadBatcher {
 public:
  bool Init();  // with the GL context current
  void Add(const QuadInstance& q, GLuint texture, int blend) {
    if (!Continues(texture, blend)) batches_.push_back({texture, blend, int(quads_.size()), 0});
    quads_.push_back(q);
    ++batches_.back().count;
  }
  // Whether a quad of this texture and blend mode would join the last run.
  bool Continues(GLuint texture, int blend) const {
    return !batches_.empty() && batches_.back().texture == texture && batches_.back().blend == blend;
  }
  bool Empty() const { return quads_.empty(); }
  size_t Pending() const { return quads_.size(); }
  // Draws every pending quad into the viewport, virtual size vw x vh.
  void Flush(int viewportW, int viewportH, float vw, float vh);

 private:
  struct Batch {
    GLuint texture;
    int blend, first, count;
  };
  struct Program {
    GLuint id = 0;
    GLint scale = -1;
  };
  void Point(size_t offset);  // instance attributes start at this byte of the buffer
  std::vector<QuadInstance> quads_;
  std::vector<Batch> batches_;
  Program textured_, mask_, flat_;
  GLuint vao_ = 0, vbo_ = 0;
  size_t capacity_ = 0, written_ = 0;  // the buffer's bytes, and those written since it last started over
};

}  // namespace platform::sdl
