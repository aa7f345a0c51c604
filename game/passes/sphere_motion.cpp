// A sphere's motion in the ball pass and the end of its turn: speed scaled by
// gamespeed + 0.2, gravity with a fall cap, lying balls, tokens and power-ups
// held from falling, the wrap across the screen's edges, and a thrown ball's
// flight running down. Sums and products in double, stored as float (the
// truncated position moves 8 px a pass at xs 10 but 9 at xs -10).
#include "framework/tables.h"
#include "game/passes/sphere_steps.h"
#include "game/tables.h"

namespace game {

void MoveSphere(const std::shared_ptr<here>& sp, int& removeme) {
  here& s = *sp;
  const double k = double(fw::gamespeed) + double(0.2f);
  // Both moves use the speeds as they stood; gravity shows from the next pass.
  s.y = int(double(s.y) + double(s.ys) * k);
  s.x = int(double(s.x) + double(s.xs) * k);
  if (s.ys > -16.0f)
    s.ys = float(double(s.ys) + 3.0 * k);
  else  // rising at 16 or faster: the gentle rate, which the gravity timers change
    s.ys = float(double(s.ys) + (double(0.7f) + double(ExtraGravity)) * k);
  const double cap = 16.0 + 10.0 * double(ExtraGravity);
  if (double(s.ys) > cap) s.ys = float(cap);
  if (s.t > 3 && s.ys > 0) s.ys = 0;  // a token or power-up rises, stops, hovers
  if (s.t == kLyingBall) s.ys = 0;
  removeme = 0;
  // The span is JScrw + 65 positions but the shift JScrw + 64, as the game has it.
  if (s.x < -64) s.x += fw::JScrw + 64;
  if (s.x > fw::JScrw) s.x -= fw::JScrw + 64;
  if (s.y < -64) s.y += fw::JScrh + 64;
  if (s.y > fw::JScrh) s.y -= fw::JScrh + 64;
}

void AgeBall(const std::shared_ptr<here>& sp, int& removeme) {
  here& s = *sp;
  if (!(s.life > 0) || s.t != kThrownBall) return;
  s.life = float(double(s.life) - double(1.3f) * double(fw::gamespeed));
  if (!(s.life > 0)) removeme = 1;
}

}  // namespace game
