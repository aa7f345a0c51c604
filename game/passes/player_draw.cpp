// A living player's look: the body from its own block of `gfx` cells, mirrored
// in place when facing left, the wings under it while they last, and the
// shield and air-hop ring gauges centred on it. The wing and shield times run
// down here and nowhere else, whether or not anything is drawn.
#include "framework/draw.h"
#include "framework/tables.h"
#include "game/passes/player_turn.h"
#include "game/tables.h"

namespace game {

namespace {

constexpr int kWingFrame = 40;  // wings: cells 40..47, the same for every player

void DrawRing(const yer& p, float timer, int r, int g, int b, float s) {
  fw::Blend(3);
  fw::SetCol(r, g, b, 1);
  fw::SetSize(s);
  const double f = 100.0 - double(timer) / 3.0;  // frame 0 full (300) .. 99 nearly spent
  if (f > -1.0 && f < 100.0) {
    const int left = int((double(p.x) + 32.0) - double(s) * 64.0);
    const int top = int((double(p.y) + 32.0) - double(s) * 64.0);
    fw::drawimg(arc, left, top, int(f), 1);
  }
  fw::Blend(1);
}

}  // namespace

// A mirrored cell reaches left of the x it is given, so facing left adds the
// cell's width to x before truncating; wings and body share x, y and scale.
void DrawPlayer(yer& p) {
  fw::SetSize(1, 1);
  int offset = 0;
  if (p.d == -1) {
    offset = 64;
    fw::SetSize(-1, 1);
  }
  const int x = int(double(p.x) + offset);
  const int y = int(p.y);
  if (p.wingtick > 0) {
    p.wingtick = float(double(p.wingtick) - 1.0);
    fw::GlowImg(gfx, x, y, kWingFrame + (run.frametick / 4) % 8, gfxG, 1.0f, 0.5f);
  }
  fw::GlowImg(gfx, x, y, p.show / 2 + (p.cont - 1) * 10, gfxG, 1.0f, 0.5f);
}

// The shield ring first, the smaller air-hop ring over it; each sets its own
// blend, colour and scale and leaves them (blend back to alpha).
void PlayerRings(yer& p) {
  if (p.shieldtick > 0) {
    p.shieldtick = float(double(p.shieldtick) - double(1.3f) * double(fw::gamespeed));
    DrawRing(p, p.shieldtick, 255, 80, 80, 0.9f);
  }
  if (p.hoptick > 0) DrawRing(p, p.hoptick, 255, 180, 80, 0.75f);
}

}  // namespace game
