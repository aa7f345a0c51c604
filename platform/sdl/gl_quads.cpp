// Shaders and draw calls of the quad batcher.
#include "platform/sdl/gl_quads.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/graphics.h"
#include "platform/log.h"

namespace platform::sdl {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 a_p0;
layout(location = 1) in vec2 a_u;
layout(location = 2) in vec2 a_v;
layout(location = 3) in vec4 a_uv;
layout(location = 4) in vec4 a_col;
uniform vec2 u_scale;
noperspective out vec2 v_uv;  // flat 2D: no perspective divide per pixel
flat out vec4 v_col;  // one colour a quad: no interpolation to set up
void main() {
  vec2 c = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  vec2 p = a_p0 + c.x * a_u + c.y * a_v;
  gl_Position = vec4(p * u_scale + vec2(-1.0, 1.0), 0.0, 1.0);
  v_uv = mix(a_uv.xy, a_uv.zw, c);
  v_col = a_col;
}
)";

const char* kFragment = R"(#version 330 core
noperspective in vec2 v_uv;
flat in vec4 v_col;
uniform sampler2D u_tex;
out vec4 o_col;
void main() { o_col = texture(u_tex, v_uv) * v_col; }
)";

// Mask blending: blending off, texels below half alpha left out.
const char* kMaskFragment = R"(#version 330 core
noperspective in vec2 v_uv;
flat in vec4 v_col;
uniform sampler2D u_tex;
out vec4 o_col;
void main() {
  vec4 c = texture(u_tex, v_uv) * v_col;
  if (c.a < 0.5) discard;
  o_col = c;
}
)";

// Rects and lines in a run of their own: no texel to fetch.
const char* kFlatFragment = R"(#version 330 core
flat in vec4 v_col;
out vec4 o_col;
void main() { o_col = v_col; }
)";

GLuint Compile(GLenum kind, const char* source) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetShaderInfoLog(s, sizeof info, nullptr, info);
    LogLine(std::string("\tShader did not compile: ") + info);
  }
  return s;
}

bool Link(const char* fragment, GLuint& program, GLint& scale) {
  GLuint p = glCreateProgram();
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertex), fs = Compile(GL_FRAGMENT_SHADER, fragment);
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    LogLine("\tShader program did not link");
    glDeleteProgram(p);
    return false;
  }
  glUseProgram(p);
  glUniform1i(glGetUniformLocation(p, "u_tex"), 0);  // the flat program has none: ignored
  program = p;
  scale = glGetUniformLocation(p, "u_scale");
  return true;
}

void SetBlendMode(int blend) {
  switch (blend) {
    case ALPHABLEND:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case LIGHTBLEND:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
    case SHADEBLEND:
      glEnable(GL_BLEND);
      glBlendFunc(GL_DST_COLOR, GL_ZERO);
      break;
    default:  // solid and mask
      glDisable(GL_BLEND);
      break;
  }
}

// Room for about 116 000 quads before the streaming buffer starts again at its beginning.
constexpr size_t kStreamBytes = size_t(1) << 22;

}  // namespace

bool QuadBatcher::Init() {
  if (!Link(kFragment, textured_.id, textured_.scale) || !Link(kMaskFragment, mask_.id, mask_.scale) ||
      !Link(kFlatFragment, flat_.id, flat_.scale))
    return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  for (GLuint a = 0; a < 5; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  quads_.reserve(1 << 15);
  return true;
}

void QuadBatcher::Point(size_t offset) {
  const GLsizei stride = sizeof(QuadInstance);
  auto at = [&](size_t field) { return reinterpret_cast<const void*>(offset + field); };
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(QuadInstance, p0)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(QuadInstance, u)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(QuadInstance, v)));
  glVertexAttribPointer(3, 4, GL_UNSIGNED_SHORT, GL_TRUE, stride, at(offsetof(QuadInstance, uv)));
  glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(QuadInstance, rgba)));
}

void QuadBatcher::Flush(int viewportW, int viewportH, float vw, float vh) {
  if (quads_.empty()) return;
  glViewport(0, 0, viewportW, viewportH);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Each flush appends after the last and a full buffer starts again at its
  // beginning, in the same storage: GL orders the writes after the draws that
  // read the old contents. Renewing the storage instead (orphaning) made Mesa's
  // software renderer allocate a new 4 MB block a lap from the heap; records
  // that kept coming (the baddies of the idle game-over screen) settled in the
  // freed blocks, so the next block could not reuse them and the heap grew by
  // megabytes a minute. New storage only for a single flush larger than the
  // storage: the first, and none after while flushes stay under 116 000 quads.
  size_t bytes = quads_.size() * sizeof(QuadInstance);
  if (bytes > capacity_) {
    capacity_ = std::max(kStreamBytes, 2 * bytes);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_STREAM_DRAW);
    written_ = 0;
  }
  if (written_ + bytes > capacity_) written_ = 0;
  glBufferSubData(GL_ARRAY_BUFFER, GLintptr(written_), GLsizeiptr(bytes), quads_.data());
  glActiveTexture(GL_TEXTURE0);
  const Program* used = nullptr;
  for (const Batch& b : batches_) {
    const Program* p = b.texture == 0 ? &flat_ : b.blend == MASKBLEND ? &mask_ : &textured_;
    if (p != used) {
      glUseProgram(p->id);
      glUniform2f(p->scale, 2.0f / vw, -2.0f / vh);
      used = p;
    }
    SetBlendMode(b.blend);
    if (b.texture) glBindTexture(GL_TEXTURE_2D, b.texture);
    Point(written_ + size_t(b.first) * sizeof(QuadInstance));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, b.count);
  }
  written_ += bytes;
  quads_.clear();
  batches_.clear();
}

}  // namespace platform::sdl
