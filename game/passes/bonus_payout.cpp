// The level-bonus pay-out: this pass's chunk taken from the pool, then (after
// the player step is chosen) its tick sound and the pool lowered. The player
// pass adds the chunk to every living player's score.
#include "framework/draw.h"
#include "framework/sound.h"
#include "game/passes/passes.h"
#include "game/tables.h"

namespace game {

// Each chunk is smaller than the pool it comes from, so the pool ends at
// exactly 0 after a tail of single points.
void BonusChunk() {
  fw::ResetDraw();  // the player pass starts from a plain drawing state
  run.bonuschunk = 0;
  if (run.payout >= 1) run.bonuschunk = 1;
  if (run.payout > 120) run.bonuschunk = 60;
  if (run.payout > 240) run.bonuschunk = 120;
  if (run.payout > 500) run.bonuschunk = 250;
}

void BonusTick() {
  if (run.bonuschunk > 0) {
    fw::PlaySFX(20, 4.0f, 1.0f, 0.0f);
    run.payout -= run.bonuschunk;  // also when the tick is silent
  }
}

}  // namespace game
