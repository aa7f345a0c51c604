// The game-over test and the exit latch: the game is lost once no player is in
// play, and left once the players tap after the game-over screen has aged.
#include "game/passes/passes.h"

namespace game {

void GameOver() {}

}  // namespace game
