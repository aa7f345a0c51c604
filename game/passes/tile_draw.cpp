// A tile drawn as this frame's landings and painting left it (one look per
// row kind and painter, player 4's green included), then moved for the next
// frame: dropping into place on a new level, falling away once complete.
#include "framework/draw.h"
#include "framework/tables.h"
#include "game/passes/platform_steps.h"
#include "game/tables.h"
#include "platform/random.h"

namespace game {

void DrawTile(const form& p, int n, int pressed, int& unpainted) {
  const int slot = TileSlot(n);
  if (slot < 0) return;
  const int x = TruncPixel(TileX(p, n));
  const double y = p.y;
  const double oy = p.oy[slot];
  if (p.t == kColouredRow)  // in the row's colour, set at the start of the tile
    fw::GlowImg(gfx, x, TruncPixel(y - 8.0 + oy + pressed), kColouredTileFrame, gfxG, 1.0f, 0.5f);
  const int painter = p.hit[slot];
  if (p.t == kWhiteRow && painter >= 0 && painter <= 4) {
    if (painter == 0) unpainted = 1;  // set whether or not the draw budget lets it show
    const Rgb c = kPaintColours[painter];
    fw::SetCol(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b), 1.0f);
    fw::GlowImg(gfx, x, TruncPixel(pressed + y - 8.0 + oy), kWhiteTileFrame, gfxG, 1.0f, 0.5f);
  }
}

void MoveTile(form& p, int n, int& onscreen) {
  const int slot = TileSlot(n);
  if (slot < 0) return;
  float& oy = p.oy[slot];
  float& oys = p.oys[slot];
  // Drop-in: whole pixels a frame, whatever the game speed; never past 0.
  if (p.clip == -1 && oy < 0) {
    const int d = platform::Rand(16, 20);
    oy = static_cast<float>(static_cast<double>(oy) + d);
    if (!(oy < 0)) oy = 0;
  }
  // Fall-away of a complete row: last frame's speed, then a fresh push.
  if (p.clip == 1) {
    oy = static_cast<float>(static_cast<double>(oy) + static_cast<double>(oys));
    const double d = platform::Rnd(0.2, 0.4);
    oys = static_cast<float>(static_cast<double>(oys) + d);
    if (static_cast<double>(p.y) - 8.0 + static_cast<double>(oy) < static_cast<double>(fw::JScrh + 64))
      onscreen = 1;
  }
}

void TilePass(form& p, int n, int& unpainted, int& onscreen) {
  fw::SetCol(static_cast<float>(p.r), static_cast<float>(p.g), static_cast<float>(p.b), 1.0f);
  int pressed = 0;
  LandPlayers(p, n, pressed);
  LandBaddies(p, n, pressed);
  LandBalls(p, n, pressed);
  DrawTile(p, n, pressed, unpainted);
  MoveTile(p, n, onscreen);
}

}  // namespace game
