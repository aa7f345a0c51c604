// The power-up effects, run when a living player takes a power-up. Each kind
// stores its value rather than adding to what is left: a second pick-up of a
// running effect starts it again at full length.
#include "game/power_effects.h"

#include "framework/sound.h"
#include "framework/tables.h"
#include "game/passes/sphere_turn.h"
#include "game/tables.h"
#include "platform/random.h"

namespace game {

namespace {

// Twelve thrown balls fanned out from the power-up, thrown by its taker. The
// draws go horizontal, vertical, ball by ball.
void FlingBalls(const here& from, const yer& taker) {
  for (int fe = 1; fe <= 12; ++fe) {
    auto ball = std::make_shared<here>();
    ball->hold = 0;
    ball->t = kThrownBall;
    ball->thrown = taker.cont;
    const int across = platform::Rand(-3, 3);
    ball->xs = float(across * 3);
    if (ball->xs == 0.0f) ball->xs = 3.0f;  // no ball drops straight
    const int down = platform::Rand(-20, 6);
    ball->ys = float(down);
    ball->x = from.x;
    ball->y = from.y;
    ball->life = float(ThrowLife(0));
    platform::ListAddLast(spheres, ball);
  }
}

void ShrinkBaddies() {
  for (const auto& each : baddies) {
    bad = each;
    bad->size = 0.5f;
  }
}

}  // namespace

void PowerEffects(const std::shared_ptr<here>& sp, const std::shared_ptr<yer>& pla) {
  const int t = sp->t;
  if (t == kPowerBase + kFastforward) {
    fw::PlaySFX(18, 1, 1, 0);
    fw::hitime = 600;
  }
  if (t == kPowerBase + kSlowdown) {
    fw::PlaySFX(17, 1, 1, 0);
    fw::slotime = 600;
  }
  if (t == kPowerBase + kShield) {
    fw::PlaySFX(10, 1, 1, 0);
    pla->shieldtick = 300.0f;
  }
  if (t == kPowerBase + kExtraHops) {
    fw::PlaySFX(10, 1, 1, 0);
    pla->hoptick = 300.0f;
  }
  if (t == kPowerBase + kLowGravity) {
    fw::PlaySFX(10, 1, 1, 0);
    GravityTick = -600;  // also ends a High Gravity still running
  }
  if (t == kPowerBase + kBalls) {
    fw::PlaySFX(30, 1, 1, 0);
    FlingBalls(*sp, *pla);
  }
  if (t == kPowerBase + kHighGravity) {
    fw::PlaySFX(10, 1, 1, 0);
    GravityTick = 600;  // also ends a Low Gravity still running
  }
  if (t == kPowerBase + kShrinkage) {
    fw::PlaySFX(10, 1, 1, 0);
    ShrinkBaddies();
  }
  if (t == kPowerBase + kExtraLife) {
    fw::PlaySFX(10, 1, 1, 0);
    run.lives += 1;
  }
  if (t == kPowerBase + kWings) {
    fw::PlaySFX(10, 1, 1, 0);
    pla->wingtick = 600.0f;
  }
}

}  // namespace game
