// Carrying and throwing in the ball pass: a carried ball rides beside its
// carrier; plain and green balls go at once while the first button is held;
// a red ball gathers charge while it is held and goes when it is let go. The
// button is read afresh by each step, as the steps run in turn.
#include "framework/controls.h"
#include "framework/sound.h"
#include "framework/tables.h"
#include "game/passes/sphere_turn.h"

namespace game {

namespace {

constexpr int kFirstButton = 10;  // action slot of a player's first button
constexpr int kRedBall = 2;       // here.heavy of a chargeable ball
constexpr int kFullCharge = 90;

bool ButtonHeld(const yer& p) { return fw::PlayKey(kFirstButton, p.cont) != 0; }

// The part both throws share: the ball leaves its carrier's hands.
void HandOff(here& s, yer& p) {
  p.BallThrow += 1;
  p.hold = 0;
  s.hold = 0;
  s.thrown = p.cont;
  s.t = kThrownBall;
  s.combo = 0;
}

}  // namespace

int ThrowLife(int charge) { return 240 - charge - 120 * (fw::GameFlags == 11 ? 1 : 0); }

void CarryBall(const std::shared_ptr<here>& sp, const std::shared_ptr<yer>& pla) {
  here& s = *sp;
  const yer& p = *pla;
  if (s.t != kCarriedBall || s.hold != p.cont) return;
  s.x = int32_t(double(p.x) + 32.0 - 24.0);
  s.y = int32_t(double(p.y) + 32.0 - 24.0);
  if (p.d == -1) s.x = int32_t(double(p.x) + 32.0 + 24.0);
}

void QuickThrow(const std::shared_ptr<here>& sp, const std::shared_ptr<yer>& pla) {
  here& s = *sp;
  yer& p = *pla;
  if (!ButtonHeld(p) || p.hold == 0 || s.hold != p.cont || s.heavy == kRedBall) return;
  HandOff(s, p);
  s.ys = -4.0f;
  if (!(p.sy >= -2.0f)) s.ys = -20.0f;  // rising fast (or a speed that is not a number)
  s.xs = 10.0f;
  if (p.d == -1) s.xs = -10.0f;
  s.life = float(ThrowLife(0));
  fw::PlaySFX(6, 1, 1, 0);
}

void ChargeBall(const std::shared_ptr<here>& sp, const std::shared_ptr<yer>& pla) {
  here& s = *sp;
  const yer& p = *pla;
  if (!ButtonHeld(p) || p.hold == 0 || s.hold != p.cont || s.heavy != kRedBall) return;
  s.heavy2 += 1;
  if (s.heavy2 > kFullCharge) s.heavy2 = kFullCharge;
}

void ChargedThrow(const std::shared_ptr<here>& sp, const std::shared_ptr<yer>& pla) {
  here& s = *sp;
  yer& p = *pla;
  if (ButtonHeld(p) || p.hold == 0 || s.hold != p.cont || s.heavy != kRedBall || s.heavy2 <= 0) return;
  const int charge = s.heavy2;
  const int q = charge / 4;
  HandOff(s, p);
  s.ys = float(-(q + 4));
  s.xs = float(q + 10);
  if (p.d == -1) s.xs = float(-(q + 10));
  s.life = float(ThrowLife(charge));
  fw::PlaySFX(6, 1, 1, 0);
}

}  // namespace game
