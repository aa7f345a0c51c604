// A carried or thrown ball against every baddie, in list order: a baddie of
// size 1 (not a Squisher) dies and drops a token or power-up; a grown one
// shrinks a step and the ball bursts. Each hit raises the ball's combo before
// the carrier or thrower is paid: combo x 25 for a kill, x 100 for a shrink.
#include <cmath>
#include <cstdint>

#include "framework/awards.h"
#include "framework/sound.h"
#include "framework/tables.h"
#include "game/burst.h"
#include "game/makers.h"
#include "game/passes/sphere_steps.h"
#include "game/tables.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace game {

namespace {

// Inside the baddie's cell grown by 16 on every side (an open square).
bool KillTest(const here& s, const die& d) {
  return std::fabs(double(d.x) + 32.0 - double(s.x)) < 48.0 &&
         std::fabs(double(d.y) + 32.0 - double(s.y)) < 48.0 && d.t != kSquisher && d.t != kSquished &&
         d.size == 1.0f;
}

// Around the centre of the grown sprite (scaled about its bottom middle); the
// ball enters the vertical test 32 px low, so the box ends 16 px above the feet.
bool ShrinkTest(const here& s, const die& d) {
  const double size = d.size;
  const double reach = 32.0 * size + 16.0;
  return std::fabs(double(d.x) + 32.0 - double(s.x)) < reach &&
         std::fabs((double(s.y) + 32.0) - ((double(d.y) + 32.0) - (size - 1.0) * 32.0)) < reach &&
         d.t != kSquisher && d.t != kSquished && size > 1.0;
}

void Pay(const here& s, yer& p, int perCombo) {
  const int points = int32_t(uint32_t(s.combo) * uint32_t(perCombo));  // wraps as 32 bits do
  fw::Gimme(points, s.x, s.y - 8, p.r, p.g, p.b, p.score);
  p.BallHit += 1;
}

// The carrier is paid only while still holding the ball, and lets go of it;
// the thrower is paid whatever it holds or whether it still lives. Every
// player is visited; player numbers are unique, so at most one is paid.
void CreditBall(const here& s, int perCombo) {
  if (s.t == kCarriedBall) {
    for (const auto& each : players) {
      pla = each;
      if (pla->cont == s.hold && pla->hold != 0) {
        pla->hold = 0;
        Pay(s, *pla, perCombo);
      }
    }
  }
  if (s.t == kThrownBall) {
    for (const auto& each : players) {
      pla = each;
      if (pla->cont == s.thrown) Pay(s, *pla, perCombo);
    }
  }
}

// The drop launched straight up half-way between ball and baddie; the baddie
// leaves the list (bad still holds it), a carried ball is spent, the kill counts
// toward the next bonus carrier.
void KillDrop(const here& s, int& removeme) {
  platform::SeedRnd(platform::MilliSecs());
  auto drop = std::make_shared<here>();
  drop->hold = 0;
  drop->t = bad->t + kTokenBase;
  if (bad->t == kCarrier) {
    drop->t = NewPick() + kPowerBase;
    const int r = platform::Rand(0, 4);  // drawn in every variant
    if (fw::GameFlags == 8 && r < 3) drop->t = kPowerBase + kExtraHops;
    if (fw::GameFlags == 8 && r == 3) drop->t = kPowerBase + kLowGravity;
  }
  drop->xs = 0;
  drop->ys = -20;
  drop->x = int((double(bad->x) - double(s.x)) / 2.0 + double(s.x));
  drop->y = int((double(bad->y) - double(s.y)) / 2.0 + double(s.y));
  platform::ListAddLast(spheres, drop);
  if (s.t == kCarriedBall) removeme = 1;
  platform::ListRemove(baddies, bad);
  run.killcount += 1;
}

void Kill(const std::shared_ptr<here>& sp, int& removeme) {
  here& s = *sp;
  s.combo += 1;
  blurme(sphereb, s.x, s.y + 8, 0, 80, 80, 255);
  fw::PlaySFX(7, 1, 1, 0);
  CreditBallKill(sp);
  KillDrop(s, removeme);
}

// Any shrink spends the ball, carried or thrown; its turn still runs on.
void Shrink(const std::shared_ptr<here>& sp, int& removeme) {
  here& s = *sp;
  s.combo += 1;
  bad->size = float(double(bad->size) - 1.0);
  blurme(sphereb, s.x, s.y + 8, 0, 80, 80, 255);
  fw::PlaySFX(4, 1, 1, 0);
  CreditBall(s, 100);
  Burst(sp, 80, 180, 255, 3);
  removeme = 1;
}

}  // namespace

void CreditBallKill(const std::shared_ptr<here>& sp) { CreditBall(*sp, 25); }

// Nothing ends the walk early: one ball may kill or shrink several baddies. A
// baddie just killed keeps size 1 and so fails its shrink test; one just shrunk
// to 1 is not met again by this ball.
void StrikeBaddies(const std::shared_ptr<here>& sp, int& removeme) {
  if (sp->t != kThrownBall && sp->t != kCarriedBall) return;
  for (const auto& each : baddies) {
    bad = each;
    if (KillTest(*sp, *bad)) Kill(sp, removeme);
    if (ShrinkTest(*sp, *bad)) Shrink(sp, removeme);
  }
}

}  // namespace game
