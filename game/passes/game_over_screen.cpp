// The game-over screen, once the game is lost: the "Game Over" banner and its
// prompt, and the statistics panels that fill MyBest.
#include "game/passes/passes.h"

namespace game {

void GameOverScreen() {}

}  // namespace game
