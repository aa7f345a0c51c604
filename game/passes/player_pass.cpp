// The player step factor and the player pass: each living player moved,
// drawn, jumping and running, and paid this pass's bonus chunk.
#include "framework/tables.h"
#include "game/passes/passes.h"
#include "game/passes/player_turn.h"
#include "game/tables.h"

namespace game {

// Players move at three speeds only, while the rest of the world follows
// gamespeed itself. A gamespeed that is not a number fails the first test and
// none after it, so it moves players at the slowest step.
void PlayerStep() {
  run.playerstep = 0.75f;
  if (!(fw::gamespeed >= 0.5f)) run.playerstep = 0.5f;
  if (fw::gamespeed > 1.0f) run.playerstep = 1.0f;
}

// Dead players keep their place in `players` and are visited every pass; the
// turn itself lets only players in play through.
void PlayerPass() {
  for (const auto& each : players) {
    pla = each;
    if (!each) continue;
    const std::shared_ptr<yer> p = each;  // the turn's player, whatever a step does to `pla`
    if (!PlayerInPlay(*p)) continue;
    PlayerFrameStart(*p);
    MovePlayer(*p);
    WrapPlayer(*p);
    SpikeRow(p);
    DrawPlayer(*p);
    PlayerRings(*p);
    JumpControl(*p);
    RunControl(*p);
    SpeedLimits(*p);
    EndPlayerTurn(*p);
  }
}

}  // namespace game
