// The first-level hint and the sliding "Level " banner, drawn after the player
// pass.
#include "game/passes/passes.h"

namespace game {

void LevelBanner() {}

}  // namespace game
