// Players and baddies landing on a tile: the one landing test all landers
// share (window of 38 about the tile, seven probes of 5 about its top), the
// painting of an unpainted white tile by foot, and the settle on the tile top.
#include <cmath>

#include "framework/awards.h"
#include "framework/controls.h"
#include "framework/sound.h"
#include "game/makers.h"
#include "game/passes/platform_steps.h"
#include "game/tables.h"

namespace game {

namespace {

constexpr int kDownSlot = 8;  // action slot of a player's Down control

bool Near(double probe, double top) { return std::fabs(probe - top) < 5.0; }

// A runner or baddie (cell top-left x, y; feet at y + 56) over the tile and on its top.
bool FeetOnTile(const form& p, int n, int slot, float x, float y, float sy) {
  return OverTile(x, TileX(p, n)) && OnTileTop(static_cast<double>(y) + 56.0, sy, TileTop(p, slot));
}

// Feet on the tile top, the speed stopped, the row's carry taken when larger.
template <class Lander>
void SettleOn(Lander& who, const form& p, int slot) {
  who.y = static_cast<float>(static_cast<double>(p.y) - 56.0 + static_cast<double>(p.oy[slot]));
  who.floored = 1;
  who.sy = 0;
  const float carry = p.spd / 2;
  if (carry > who.shifted) who.shifted = carry;
}

void PaintByFoot(form& p, int n, int slot, yer& who, int pressed) {
  who.Floors += 1;
  fw::PlaySFX(12, 1.0f, 1.0f, 0.0f);
  PaintGlow(p, n, pressed, who);
  // The pop-up stands where the player was before the settle.
  fw::Gimme(5, TruncPixel(static_cast<double>(who.x) + 32.0), TruncPixel(static_cast<double>(who.y) - 8.0),
            who.r, who.g, who.b, who.score);
  p.hit[slot] = who.cont;
}

}  // namespace

bool OverTile(double x, double tilex) { return std::fabs(x - tilex) < 38.0; }

bool OnTileTop(double feet, float speed, double top) {
  const double s = speed;
  return Near(feet, top) || Near(feet - 16.0, top) || Near(feet + static_cast<double>(0.2f) * s, top) ||
         Near(feet + static_cast<double>(0.4f) * s, top) || Near(feet + static_cast<double>(0.6f) * s, top) ||
         Near(feet + static_cast<double>(0.8f) * s, top) || Near(feet + s, top);
}

void PaintGlow(const form& p, int n, int pressed, const yer& painter) {
  const int slot = TileSlot(n);
  if (slot < 0) return;
  const int x = TruncPixel(TileX(p, n) + 32.0);
  const int y = TruncPixel(pressed + static_cast<double>(p.y) - 8.0 + static_cast<double>(p.oy[slot]) + 32.0);
  blurme(gfxG, x, y, kColouredTileFrame, painter.r, painter.g, painter.b);
}

void LandPlayers(form& p, int n, int& pressed) {
  const int slot = TileSlot(n);
  if (slot < 0) return;
  for (const auto& e : players) {
    pla = e;
    if (!pla) continue;
    yer& who = *pla;
    // In this order: a later test is not made (nor the Down control read) once one fails.
    if (p.t != kColouredRow && p.t != kWhiteRow) continue;
    if (fw::PlayKey(kDownSlot, who.cont) != 0) continue;  // holding Down drops through
    if (!(who.sy >= -1.0f)) continue;                      // rising fast passes up through
    if (who.dead != 0 || !FeetOnTile(p, n, slot, who.x, who.y, who.sy)) continue;
    pressed = 1;
    if (p.hit[slot] == 0 && p.t == kWhiteRow) PaintByFoot(p, n, slot, who, pressed);
    const bool thud = who.sy > 2.1f;  // read before the settle stops the fall
    SettleOn(who, p, slot);
    if (thud) fw::PlaySFX(2, 1.0f, 1.0f, 0.0f);
  }
}

void LandBaddies(form& p, int n, int& pressed) {
  const int slot = TileSlot(n);
  if (slot < 0) return;
  for (const auto& e : baddies) {
    bad = e;
    if (!bad) continue;
    die& b = *bad;
    if (!(b.sy >= -1.0f)) continue;
    if (b.t == kCarrier || b.t == kWyvern) continue;  // the two that fly level
    if (!FeetOnTile(p, n, slot, b.x, b.y, b.sy)) continue;
    pressed = 1;
    SettleOn(b, p, slot);
  }
}

}  // namespace game
