// A look into the OpenGL context for the display tests, which include no GL
// themselves: how many texture objects it holds, so a test can check that an
// image the drawing layer frees gives its texture back to the driver; and how
// often buffer storage is made, so a test can check that streaming vertices
// reuses the storage it has.
#pragma once

namespace platform::testing {

// Texture names 1..65535 that name a live texture in the current context
// (drivers hand names out from 1 upward). 0 without a context.
int LiveGLTextures();

// Buffer storage made (glBufferData calls, in any context) since the first
// call of this function; the first call starts counting and answers 0.
int GLBufferStorageMade();

}  // namespace platform::testing
