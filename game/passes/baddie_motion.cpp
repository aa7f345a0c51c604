// A baddie's motion: moved by its speeds times gamespeed, falling under this
// pass's gravity and wrapped around the edges of the virtual screen; and after
// its draw, the speeds it takes into the next pass (cruise by kind and facing,
// the level flight of Wyverns and bonus carriers, Ted's hop, the fall cap).
#include "framework/tables.h"
#include "game/passes/baddie_steps.h"
#include "game/tables.h"

namespace game {

void MoveBaddie(die& b) {
  const double speed = fw::gamespeed;
  b.x = float(double(b.x) + (double(b.sx) - double(b.shifted)) * speed);
  b.y = float(double(b.y) + double(b.sy) * speed);  // this pass's gravity acts from the next
  b.sy = float(double(b.sy) + (double(1.2f) + double(ExtraGravity)) * speed);

  // One band width per test, read afresh each pass (the screen size can change
  // mid-game); strict tests, so a baddie exactly on a bound stays.
  const int w = fw::JScrw, h = fw::JScrh;
  if (b.x < -64.0f) b.x = float(double(b.x) + double(w + 64));
  if (double(b.x) > double(w)) b.x = float(double(b.x) - double(w + 64));
  if (b.y < -64.0f) b.y = float(double(b.y) + double(h + 64));
  if (double(b.y) > double(h)) b.y = float(double(b.y) - double(h + 64));
}

void CruiseBaddie(die& b) {
  b.sx = 4.0f;
  if (b.d < 0) b.sx = -4.0f;
  if (b.t == kSquisher) b.sx = float(double(b.sx) / 3.0);
  if (b.t == kWyvern || b.t == kCarrier) {
    b.sx = float(double(b.sx) / 2.0);
    b.sy = 0.0f;
  }
  if (b.t == kTed) {
    b.sx = 0.0f;
    if (b.show == 6 && b.floored == 1) b.sy = -8.0f;  // the hop
    if (b.sy < 0.0f) b.show = 6;    // rising: the next turn shows 7
    if (b.sy > 1.5f) b.show = 11;   // falling fast: the next turn shows 12
  }
  const double cap = 16.0 + 10.0 * double(ExtraGravity);  // 16, 31 or 10
  if (double(b.sy) > cap) b.sy = float(cap);
}

}  // namespace game
