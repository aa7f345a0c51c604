// The quad batcher: every quad of a frame is one instance in one streaming
// vertex buffer (corners made in the vertex shader); consecutive quads with
// the same texture and blend mode form one instanced draw call.
#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace platform::sdl {

struct QuadInstance {            // 36 bytes
  float p0[2];                   // top-left corner, virtual units
  float u[2], v[2];              // the edges along the frame's width and height
  uint16_t uv[4];                // u0, v0, u1, v1 normalised
  uint8_t rgba[4];               // tint and alpha
};

class QuadBatcher {
 public:
  bool Init();                   // with the GL context current
  void Add(const QuadInstance& q, GLuint texture, int blend) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend)
      batches_.push_back({texture, blend, int(quads_.size()), 0});
    quads_.push_back(q);
    ++batches_.back().count;
  }
  GLuint LastTexture() const { return batches_.empty() ? 0 : batches_.back().texture; }
  bool Empty() const { return quads_.empty(); }
  size_t Pending() const { return quads_.size(); }
  // Draws every pending quad into the viewport, virtual size vw x vh.
  void Flush(int viewportW, int viewportH, float vw, float vh);

 private:
  struct Batch {
    GLuint texture;
    int blend, first, count;
  };
  void Point(int first);         // instance attributes start at quad first
  std::vector<QuadInstance> quads_;
  std::vector<Batch> batches_;
  GLuint program_ = 0, maskProgram_ = 0, vao_ = 0, vbo_ = 0;
  GLint scale_ = -1, maskScale_ = -1;
  size_t capacity_ = 0;
};

}  // namespace platform::sdl
