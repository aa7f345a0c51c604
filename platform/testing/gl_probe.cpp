// Counting the texture objects alive in the current OpenGL context, and the
// buffer storage made through it.
#include "platform/testing/gl_probe.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace platform::testing {
namespace {

int storageMade = 0;
PFNGLBUFFERDATAPROC passOn = nullptr;  // what glBufferData called before the count began

void APIENTRY CountingBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage);

// Puts the counter in glBufferData's place, passing calls on to what was there.
void CountFromHere() {
  if (epoxy_glBufferData == CountingBufferData) return;
  passOn = epoxy_glBufferData;
  epoxy_glBufferData = CountingBufferData;
}

void APIENTRY CountingBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
  ++storageMade;
  passOn(target, size, data, usage);
  // The loader's first call of an entry point puts the driver's function in
  // its place: take that one and count on.
  CountFromHere();
}

}  // namespace

int LiveGLTextures() {
  if (!SDL_GL_GetCurrentContext()) return 0;
  int live = 0;
  for (GLuint name = 1; name < 65536; ++name)
    if (glIsTexture(name)) ++live;
  return live;
}

int GLBufferStorageMade() {
  CountFromHere();
  return storageMade;
}

}  // namespace platform::testing
