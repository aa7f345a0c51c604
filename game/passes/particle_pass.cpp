// The particle pass: every piece of a burst drawn, moved, faded and removed.
// Runs right after the ball pass.
#include "game/passes/passes.h"

namespace game {

void UpdateParticles() {}

}  // namespace game
