// The end of a living player's turn: the jump control (one jump per press,
// from a tile, an air hop or a wing jump), running left and right, the speed
// caps, the standing frame, and the turn's close with its bonus share. Speeds
// change here by fixed amounts a pass; only the motion step scales them.
#include <cstdint>
#include <limits>

#include "framework/controls.h"
#include "framework/sound.h"
#include "game/passes/player_turn.h"
#include "game/tables.h"

namespace game {

namespace {

constexpr int kUp = 0, kLeft = 3, kRight = 5, kJump = 11;  // action slots
constexpr float kLaunch = -20.0f;                          // every kind of jump
constexpr float kHopCost = 30.0f;

// Slot 11 is asked only when slot 0 is not held.
bool JumpHeld(const yer& p) { return fw::PlayKey(kUp, p.cont) || fw::PlayKey(kJump, p.cont); }

}  // namespace

// The latch is let go before the test, and only on a pass with neither
// control held, so a control held without a break jumps once. A hop budget of
// exactly 0 still pays for one more hop.
void JumpControl(yer& p) {
  if (!JumpHeld(p)) p.mudown = 0;
  if (!JumpHeld(p)) return;
  if (!(p.floored != 0 || p.hoptick >= 0 || p.wingtick > 0)) return;
  if (p.mudown != 0) return;
  if (p.floored == 0 && p.wingtick <= 0) p.hoptick = float(double(p.hoptick) - kHopCost);
  p.mudown = 1;
  p.sy = kLaunch;
  if (p.floored == 1) fw::PlaySFX(1, 1.0f, 1.0f, 0.0f);
  if (p.floored == 0) fw::PlaySFX(3, 1.0f, 1.0f, 0.0f);
}

// Four tests, each on its own answer: left before right, so both held leaves
// the speed as it was and the player facing right.
void RunControl(yer& p) {
  auto step = [&p] {
    p.show += 1;
    if (p.show < 0 || p.show > 15) p.show = 0;
  };
  if (fw::PlayKey(kLeft, p.cont)) {
    p.sx = float(double(p.sx) - 1.0);
    p.d = -1;
    step();
  }
  if (!fw::PlayKey(kLeft, p.cont) && p.sx < 0) {
    p.sx = float(double(p.sx) + 1.5);
    if (p.sx > 0) p.sx = 0;
  }
  if (fw::PlayKey(kRight, p.cont)) {
    p.sx = float(double(p.sx) + 1.0);
    p.d = 1;
    step();
  }
  if (!fw::PlayKey(kRight, p.cont) && p.sx > 0) {
    p.sx = float(double(p.sx) - 1.5);
    if (p.sx < 0) p.sx = 0;
  }
}

// The fall cap is formed in double from the float ExtraGravity, so Low
// Gravity's -0.6f gives 9.99999976 and caps at 9, not 10. Upward speed is
// never capped.
void SpeedLimits(yer& p) {
  if (p.sx < -p.spd) p.sx = float(-p.spd);
  if (p.sx > p.spd) p.sx = float(p.spd);
  int cap = int(16.0 + 10.0 * double(ExtraGravity));
  if (p.wingtick > 0) cap = 6;
  if (p.sy > cap) p.sy = float(cap);
  if (p.sx == 0.0f) p.show = 0;
}

// The chunk goes straight into the score: no multiplier, no pop-up. The sum
// stops at the largest score instead of wrapping to a negative one.
void EndPlayerTurn(yer& p) {
  p.floored = 0;
  p.shifted = 0;
  if (run.bonuschunk > 0) {
    const int64_t sum = int64_t(p.score) + run.bonuschunk;
    p.score = sum > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : int32_t(sum);
  }
}

}  // namespace game
