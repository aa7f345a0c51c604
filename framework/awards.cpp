// Score awards and their floating pop-ups.
#include "framework/awards.h"

#include "framework/draw.h"
#include "framework/tables.h"
#include "platform/graphics.h"
#include "platform/text.h"

namespace fw {
using namespace platform;

int Gimme(int points, int x, int y, int r, int g, int b, int32_t& score) {
  // Wrapping 32-bit sums: a score near the limit overflows as a 32-bit
  // counter does instead of being undefined.
  uint32_t n = uint32_t(points);
  if (slotime > 0 || hitime > 0) n *= 10u;
  score = int32_t(uint32_t(score) + n);
  auto o = std::make_shared<ore>();
  o->t = 120;
  o->x = float(x);
  o->y = float(y);
  o->n = int32_t(n);
  o->r = r;
  o->g = g;
  o->b = b;
  sc = o;
  ListAddLast(scoreget, sc);
  return 0;
}

int DrawScores() {
  SetImageFont(Font[3]);
  ResetDraw();
  for (const auto& o : scoreget) {
    sc = o;
    sc->t -= 1;
    sc->y -= 0.25f;
    SetCol(float(sc->r), float(sc->g), float(sc->b), float(sc->t) / 120.0f);
    Text(int(sc->x), int(sc->y), Str(sc->n), 1, 1);
    if (sc->t <= 0) {
      ListRemove(scoreget, sc);
      sc.reset();
    }
  }
  return 0;
}

}  // namespace fw
