// A baddie meets a living player: the Squisher step (a landing squishes a
// full-size Squisher, any other touch of it hurts), then the contact box that
// grows with size (a harmful baddie hurts a player who carries no ball; a
// shrunk baddie of any kind is squashed by the touch).
#include <cmath>

#include "framework/awards.h"
#include "framework/sound.h"
#include "game/hurt.h"
#include "game/makers.h"
#include "game/passes/baddie_steps.h"
#include "game/tables.h"

namespace game {

namespace {

// 56 by 40 pixels about the baddie's point whatever its size; the vertical
// test also looks one player step (sy, not times gamespeed) ahead.
bool SquisherBox(const die& b, const yer& p) {
  const double bx = double(b.x) + 32.0, by = double(b.y) + 32.0;
  const double px = double(p.x) + 32.0, py = double(p.y) + 32.0;
  if (!(std::fabs(px - bx) < 28.0)) return false;
  return std::fabs(py - by) < 20.0 || std::fabs(py + double(p.sy) - by) < 20.0;
}

// About the baddie's body centre, which rises as it grows from its bottom edge.
bool ContactBox(const die& b, const yer& p) {
  const double s = b.size;
  const double across = (double(p.x) + 32.0) - (double(b.x) + 32.0);
  if (!(std::fabs(across) < 12.0 + 24.0 * s)) return false;
  const double down = (double(p.y) + 32.0) - ((double(b.y) + 32.0) - (s - 1.0) * 32.0);
  return std::fabs(down) < 8.0 + 28.0 * s;
}

// The squish sound, the points with a pop-up 8 pixels above the player in the
// player's colour, and a white after-image of a glow frame at the baddie's point.
void CreditSquash(const die& b, yer& p, int points, int frame) {
  fw::PlaySFX(19, 1, 1, 0);
  fw::Gimme(points, int(p.x), int(double(p.y) - 8.0), p.r, p.g, p.b, p.score);
  blurme(gfx2G, int(double(b.x) + 32.0), int(double(b.y) + 32.0), frame, 255, 255, 255);
}

// The Squisher is flattened (kind 31, fading from the next pass), the player
// bounces, and the squish counts toward the next forced bonus carrier.
void Squish(die& b, yer& p) {
  b.t = kSquished;
  p.Squished += 1;
  p.sy = -9.0f;
  run.killcount += 1;
  CreditSquash(b, p, 25, kSquishedFrame);
}

// A squashed squished Squisher has no strip of its own: its flat frame stands in.
int SquashFrame(const die& b) { return b.t == kSquished ? kSquishedFrame : FirstBaddieFrame(b.t); }

}  // namespace

void SquisherTouch(const std::shared_ptr<die>& bad, const std::shared_ptr<yer>& pla) {
  die& b = *bad;
  yer& p = *pla;
  if (!SquisherBox(b, p) || b.t != kSquisher || b.size < 1.0f) return;
  if (double(b.y) > double(p.y) + 2.0 && p.sy > 0.0f) {
    Squish(b, p);
    return;
  }
  HurtPlayer(pla);  // a Squisher spares no one for carrying a ball
}

void BaddieTouch(const std::shared_ptr<die>& bad, const std::shared_ptr<yer>& pla, int& removeme) {
  die& b = *bad;
  yer& p = *pla;
  if (!ContactBox(b, p)) return;
  const bool harms = b.t != kSquisher && b.t != kSquished && b.size >= 1.0f;
  if (harms && p.hold == 0) HurtPlayer(pla);  // a carried ball shields from the touch
  if (b.size < 1.0f) {
    removeme = 1;  // the baddie still meets the remaining players
    p.Squished += 1;
    CreditSquash(b, p, 50, SquashFrame(b));
  }
}

}  // namespace game
