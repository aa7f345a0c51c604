// The player step factor and the player pass: each living player moved,
// drawn, jumping and running, and paid this pass's bonus chunk.
#include "game/passes/passes.h"

namespace game {

void PlayerStep() {}

void PlayerPass() {}

}  // namespace game
