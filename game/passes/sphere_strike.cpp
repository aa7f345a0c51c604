// The Dodge Ball strike of the ball pass: a thrown ball that has flown long
// enough (life below 100) shatters on any living player it reaches, its
// thrower included, and hurts that player. Other variants let balls pass.
#include <cmath>

#include "framework/tables.h"
#include "game/burst.h"
#include "game/hurt.h"
#include "game/passes/sphere_turn.h"

namespace game {

void BallStrike(const std::shared_ptr<here>& sp, const std::shared_ptr<yer>& pla, int& removeme) {
  if (!(std::fabs(double(pla->x) + 32.0 - double(sp->x)) < 32.0)) return;
  if (!(std::fabs(double(pla->y) + 32.0 - double(sp->y)) < 32.0)) return;
  if (sp->t != kThrownBall) return;
  if (fw::GameFlags != 11) return;
  if (!(sp->life < 100.0f)) return;
  Burst(sp, 80, 180, 255, 3);
  HurtPlayer(pla);
  removeme = 1;  // on every path through a strike, shielded player or not
}

}  // namespace game
