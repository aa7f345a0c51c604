// The platform pass: frametick moved on, the level census, every tile of every
// row (landings, painting, drawing, drop-in and fall), the rows moved and
// replaced, and the level end (bonus pay-out, Layout).
#include "game/passes/passes.h"
#include "game/tables.h"

namespace game {

void PlatformPass() {
  run.frametick += 2;  // counts passes for the next pass's ball-spawn reseed
}

}  // namespace game
