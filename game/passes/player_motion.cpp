// The opening of a living player's turn: the death latch, the per-pass values,
// the motion step in units of run.playerstep, the screen wrap and the spike
// row of "Dedod-i-rezi".
#include "framework/draw.h"
#include "framework/tables.h"
#include "game/hurt.h"
#include "game/passes/player_turn.h"
#include "game/tables.h"

namespace game {

namespace {
constexpr int kSpikeVariant = 8;  // "Dedod-i-rezi"
}  // namespace

bool PlayerInPlay(yer& p) {
  if (p.dead == 2) p.dead = 1;
  return p.dead == 0;
}

void PlayerFrameStart(yer& p) {
  p.spd = 12;
  fw::ResetDraw();  // the body sprite is drawn in exactly this state
  if (p.sy != 0) p.show = 4;
}

// y moves by the speed from before this pass's gravity.
void MovePlayer(yer& p) {
  const double t = run.playerstep;
  p.x = float(double(p.x) + (double(p.sx) - double(p.shifted)) * t);
  p.y = float(double(p.y) + double(p.sy) * t);
  p.sy = float(double(p.sy) + (double(1.2f) + double(ExtraGravity)) * t);
}

// Each test sees what the one before it left; a move by one period never
// crosses the opposite bound, so a player wraps at most once an axis a pass.
void WrapPlayer(yer& p) {
  const int w = fw::JScrw, h = fw::JScrh;
  if (p.x < -64.0f) p.x = float(double(p.x) + double(w + 64));
  if (double(p.x) > double(w)) p.x = float(double(p.x) - double(w + 64));
  if (fw::GameFlags == kSpikeVariant) return;
  if (p.y < -64.0f) p.y = float(double(p.y) + double(h + 64));
  if (double(p.y) > double(h)) p.y = float(double(p.y) - double(h + 64));
}

// The hurt rule brings the life lost or the death with both its bursts; the
// lift happens here, once, on every road through the row.
void SpikeRow(const std::shared_ptr<yer>& p) {
  if (fw::GameFlags != kSpikeVariant) return;
  if (!(double(p->y) > double(fw::JScrh - 48))) return;
  HurtPlayer(p);
  p->y = float(double(p->y) - double(fw::JScrh));
}

}  // namespace game
