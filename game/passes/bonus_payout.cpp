// The level-bonus pay-out: this pass's chunk taken from the pool, then (after
// the player step is chosen) its tick sound and the pool lowered.
#include "game/passes/passes.h"

namespace game {

void BonusChunk() {}

void BonusTick() {}

}  // namespace game
