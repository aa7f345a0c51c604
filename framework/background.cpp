// The striped background: one stripe every 10 units of screen height, turned
// -45 degrees about its corner, each half a step bluer than the last.
#include "framework/background.h"

#include "framework/draw.h"
#include "framework/tables.h"
#include "platform/graphics.h"

namespace fw {

int DrawStripes() {
  float b = 50.0f;
  SetRot(-45);
  const int height = JScrh;
  for (int y0 = 0; y0 <= height; y0 += 10) {
    b += 0.5f;
    SetCol(0, 0, b);
    platform::DrawRect(-100, float(3 * y0), float(JScrw + 1800), 30);
  }
  return 0;
}

}  // namespace fw
