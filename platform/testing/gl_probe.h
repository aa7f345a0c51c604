// A look into the OpenGL context for the display tests, which include no GL
// themselves: how many texture objects it holds, so a test can check that an
// image the drawing layer frees gives its texture back to the driver.
#pragma once

namespace platform::testing {

// Texture names 1..65535 that name a live texture in the current context
// (drivers hand names out from 1 upward). 0 without a context.
int LiveGLTextures();

}  // namespace platform::testing
