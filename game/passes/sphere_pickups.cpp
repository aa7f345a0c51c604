// The pick-up of a token or power-up in the ball pass: a living player who
// touches one that has stopped rising collects it. The sphere is only flagged,
// so a second player within reach in the same pass collects it too.
#include <cmath>

#include "framework/awards.h"
#include "framework/sound.h"
#include "game/burst.h"
#include "game/makers.h"
#include "game/passes/sphere_turn.h"
#include "game/power_effects.h"
#include "game/tables.h"

namespace game {

namespace {

bool WithinReach(const here& s, const yer& p) {
  return std::fabs(double(p.x) + 32.0 - double(s.x)) < 48.0 &&
         std::fabs(double(p.y) + 32.0 - double(s.y)) < 48.0;
}

// The burst that closes every pick-up, at the collected sphere.
void PickupBurst(const std::shared_ptr<here>& sp, int r, int g, int b) { Burst(sp, r, g, b, 3); }

}  // namespace

void TokenPickup(const std::shared_ptr<here>& sp, const std::shared_ptr<yer>& pla, int& removeme) {
  here& s = *sp;
  yer& p = *pla;
  if (!WithinReach(s, p) || s.t < 10 || s.t > 50 || !(s.ys >= 0.0f)) return;
  removeme = 1;
  fw::Gimme(100, int(double(p.x) + 32.0), int(double(p.y) - 8.0), p.r, p.g, p.b, p.score);
  if (s.t < 20) p.Kills += 1;
  if (s.t > 20) p.Picks += 1;
  fw::PlaySFX(4, 1, 1, 0);
  if (s.t > 10 && s.t < 20) {  // a token: the killed baddie's glow rises from it
    fw::PlaySFX(9, 1, 1, 0);
    blurme(gfx2G, s.x, s.y, (s.t - 11) * 10, 255, 255, 255);
  }
  int r = 80, g = 255, b = 80;  // green for a token
  if (s.t > 20) {                // orange for a power-up
    r = 255;
    g = 180;
    b = 0;
  }
  PowerEffects(sp, pla);
  PickupBurst(sp, r, g, b);
}

}  // namespace game
