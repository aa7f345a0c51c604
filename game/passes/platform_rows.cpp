// What happens to a row after its tiles: a fallen white row flagged for
// removal, a fully painted one completed, every row scrolled (and sunk in
// "Dedod-i-rezi"), successors added and rows taken out; then the level end.
#include "framework/draw.h"
#include "framework/sound.h"
#include "framework/tables.h"
#include "game/makers.h"
#include "game/passes/platform_steps.h"
#include "game/tables.h"

namespace game {

int ClearFallen(const form& p, int onscreen) {
  return onscreen == 0 && p.t == kWhiteRow && p.clip == 1 ? 1 : 0;
}

void FloorComplete(form& p, int unpainted) {
  if (unpainted != 0 || p.t != kWhiteRow || p.clip == 1) return;
  p.clip = 1;  // final: from the next frame on its tiles fall away
  fw::PlaySFX(14, 1.0f, 1.0f, 0.0f);
}

void MovePlatform(form& p, int& removeme) {
  const double speed = fw::gamespeed;
  p.x = static_cast<float>(static_cast<double>(p.x) - static_cast<double>(p.spd) / 2.0 * speed);
  if (fw::GameFlags != 8) return;
  p.y = static_cast<float>(static_cast<double>(p.y) + static_cast<double>(p.yspd) * speed);
  if (!(static_cast<double>(p.y) > static_cast<double>(fw::JScrh + 64))) return;
  removeme = 1;
  if (p.t == kColouredRow) AddPlat(0);  // a new one enters above the top edge
}

bool PlatformDone(form& p, int removeme) {
  if (p.x < -200.0f && p.spawned == 0) {  // once in a row's life, beyond the right edge
    p.spawned = 1;
    AddPlat(0);
  }
  if (p.x < -1200.0f) removeme = 1;
  return removeme == 1;
}

void LevelEnd(int whitecount, int whiteopen) {
  if (whiteopen == 0 && bonuscount > 0) {  // replaces what is left of an earlier pay-out
    run.payout = bonuscount;
    bonuscount = 0;
  }
  if (whitecount == 0) {
    Layout();
    run.levelbanner = fw::JScrw / 16 + 80;
  }
}

}  // namespace game
