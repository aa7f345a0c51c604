// The ball pass: every sphere drawn, moved, tested against baddies and players,
// and counted into run.ballcount.
#include "game/passes/passes.h"

namespace game {

void UpdateSpheres() {}

}  // namespace game
