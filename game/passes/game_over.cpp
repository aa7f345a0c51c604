// The game-over test and the exit latch: the game is lost once no player is in
// play, and left once the players tap after the game-over screen has aged
// (a hold of "Throw Ball" or "Jump" since the loss, then a pass with none).
#include <climits>

#include "framework/sound.h"
#include "game/passes/passes.h"
#include "game/tables.h"

namespace game {

namespace {

constexpr int kGameOverSound = 23;
constexpr int kLeaveAfter = 120;  // overtick is 120 on the 119th game-over pass

void StartGameOver() {
  if (run.Living != 0 || run.overtick != 0) return;
  run.overtick = 1;
  fw::PlaySFX(kGameOverSound, 1.0f, 1.0f, 0.0f);
  run.exitlatch = 1;  // a hold from before the loss counts for nothing
}

}  // namespace

void GameOver() {
  StartGameOver();
  if (run.overtick > 0 && run.overtick < INT_MAX) run.overtick += 1;  // held at the top after a year
  if (run.AllReleased == 0) run.exitlatch = 0;
  if (run.overtick >= kLeaveAfter && run.AllReleased == 1 && run.exitlatch == 0) run.exitcode = 1;
}

}  // namespace game
