// A baddie's draw: scale by size, mirrored when it faces left, the fade of a
// squished Squisher (whose count ends its life), then one glowing sprite of
// its kind's frame with the picture's bottom centre kept on (x + 32, y + 64).
#include "framework/draw.h"
#include "game/passes/baddie_steps.h"
#include "game/tables.h"

namespace game {

namespace {

// Frame of the baddie sheet for the kind and counter; -1 for a kind with no
// strip (none occurs in play), which then draws nothing.
int BaddieFrame(const die& b) {
  switch (b.t) {
    case kBat: return b.show / 4;
    case kTed: return b.show / 2 + 10;
    case kSquisher: return b.show / 2 + 20;
    case kWyvern: return b.show / 4 + 30;
    case kSquid: return b.show / 2 + 40;
    case kCarrier: return b.show / 2 + 80;
    default: return b.t > 10 ? b.show : -1;
  }
}

}  // namespace

BaddieLook BaddieDrawSetUp(die& b) {
  BaddieLook look;
  fw::SetSize(b.size, b.size);
  look.offset = 0;
  if (b.d == -1) {
    look.offset = 64;
    fw::SetSize(-b.size, b.size);
  }
  look.fade = float(double(60 - b.hop) / 60.0);
  if (b.t == kSquished) b.hop += 1;
  return look;
}

void DrawBaddie(const die& b, const BaddieLook& look) {
  fw::SetCol(255, 255, 255, look.fade);
  const int frame = BaddieFrame(b);
  if (frame < 0) return;
  // The offset puts a mirrored picture back on the baddie's own cell; the size
  // terms grow it upward from its bottom edge and evenly to both sides.
  const double grow = double(b.size) - 1.0;
  const int x = int(double(b.x) + double(look.offset) - double(b.d) * grow * 32.0);
  const int y = int(double(b.y) - grow * 64.0);
  fw::GlowImg(gfx2, x, y, frame, gfx2G, 1.0f, 0.5f);
}

}  // namespace game
