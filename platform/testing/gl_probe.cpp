// Counting the texture objects alive in the current OpenGL context.
#include "platform/testing/gl_probe.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace platform::testing {

int LiveGLTextures() {
  if (!SDL_GL_GetCurrentContext()) return 0;
  int live = 0;
  for (GLuint name = 1; name < 65536; ++name)
    if (glIsTexture(name)) ++live;
  return live;
}

}  // namespace platform::testing
