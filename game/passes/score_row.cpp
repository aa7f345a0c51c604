// The players' score row along the top of the play screen, and the game-wide
// score summed from the players.
#include "game/passes/passes.h"

namespace game {

void ScoreRow() {}

}  // namespace game
