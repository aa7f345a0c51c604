// Platform rows: AddPlat makes a coloured scrolling row from six to eight draws
// of the shared generator, AddPlat2 a white row to paint, fitted between the
// screen margins. The order and number of draws are part of the game.
#include "framework/tables.h"
#include "game/makers.h"
#include "game/tables.h"
#include "platform/random.h"

namespace game {

using fw::JScrh;
using fw::JScrw;
using platform::Rand;
using platform::Rnd;

int AddPlat(int first) {
  newplat = std::make_shared<form>();
  form& p = *newplat;
  p.x = static_cast<float>(Rnd(-120, JScrw + 1400));
  if (first == 0) p.x = static_cast<float>(Rnd(JScrw + 640, JScrw + 1600));  // off the right edge
  const int k = Rand(2, JScrh / 16 - 2);
  p.y = static_cast<float>(16 * k + 24);
  p.spd = static_cast<float>(Rnd(0.5, 3));
  p.yspd = static_cast<float>(Rnd(-0.5, 0.5));
  p.oy.fill(0);
  p.hit.fill(0);
  p.fall.fill(0);
  if (fw::GameFlags == 8) {  // "Dedod-i-rezi": rows stand still sideways and sink
    p.spd = 0;
    p.x = static_cast<float>(Rnd(80, JScrw - 80));
    p.yspd = static_cast<float>(Rnd(1, 2));
    if (first == 0) p.y = -64;
  }
  const Rgb c = kPlatColours[Rand(1, 10)];
  p.r = c.r;
  p.g = c.g;
  p.b = c.b;
  p.t = kColouredRow;
  p.w = Rand(1, 5);
  p.spawned = 0;
  platform::ListAddLast(platforms, newplat);
  return 0;
}

int AddPlat2(int x, int y, int w, int oy) {
  plat = std::make_shared<form>();
  form& p = *plat;
  p.x = static_cast<float>(x);
  p.y = static_cast<float>(y);
  p.spd = 0;
  p.yspd = 0;
  p.oy.fill(static_cast<float>(oy));
  p.hit.fill(0);
  p.fall.fill(0);
  if (oy != 0) p.clip = -1;
  p.r = p.g = p.b = 255;
  p.t = kWhiteRow;
  // Narrow the row until it stands between 16 and JScrw - 72. Every caller's
  // centre stops this at 1 or more; the floor at 0 and the ceiling at the
  // tables' limit keep any other centre from making a row without tiles.
  p.w = w < kMaxHalfWidth ? w : kMaxHalfWidth;
  while (p.w > 0 && (static_cast<double>(p.x) - 64.0 * p.w < 16.0 ||
                     static_cast<double>(p.x) + 64.0 * p.w > static_cast<double>(JScrw - 72)))
    --p.w;
  if (p.w < 0) p.w = 0;
  bonuscount += 240 * p.w;
  p.spawned = 1;
  platform::ListAddFirst(platforms, plat);
  return 0;
}

}  // namespace game
