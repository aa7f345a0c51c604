// The timed spawn tick: badtick counts passes down; when it runs out, one
// AddaBad(0, 1) per player record, dead players included. AddaBad re-arms it.
#include "game/makers.h"
#include "game/passes/passes.h"
#include "game/tables.h"

namespace game {

void SpawnTick() {
  badtick -= 1;
  if (badtick > 0) return;
  for (const auto& p : players) {
    pla = p;
    AddaBad(0, 1);
  }
}

}  // namespace game
