// The first two steps of a living player's turn with a sphere in the ball
// pass: the player's best combo from a ball the player carries or threw, and
// the pick-up of a lying ball by a player with empty hands.
#include <cmath>

#include "framework/sound.h"
#include "game/passes/sphere_steps.h"
#include "game/tables.h"

namespace game {

// Equal is not greater: a new throw (combo 0) never lowers the best.
void BestCombo(const std::shared_ptr<here>& sp, const std::shared_ptr<yer>& pla) {
  const here& s = *sp;
  yer& p = *pla;
  const bool carrier = s.hold == p.cont && p.hold == 1;
  if ((carrier || s.thrown == p.cont) && s.combo > p.Combo) p.Combo = s.combo;
}

// Within 40 px of the player's centre on both axes (open), no button needed.
void PickUpBall(const std::shared_ptr<here>& sp, const std::shared_ptr<yer>& pla) {
  here& s = *sp;
  yer& p = *pla;
  if (!(std::fabs(double(p.x) + 32.0 - double(s.x)) < 40.0)) return;
  if (!(std::fabs(double(p.y) + 32.0 - double(s.y)) < 40.0)) return;
  if (s.t != kLyingBall || p.hold != 0) return;
  s.t = kCarriedBall;
  s.hold = p.cont;
  p.hold = 1;
  fw::PlaySFX(5, 1, 1, 0);
}

}  // namespace game
