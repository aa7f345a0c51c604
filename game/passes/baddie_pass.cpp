// The baddie pass: each baddie animated, moved, drawn and tested against the
// living players, then removed when its turn flagged it.
#include "game/passes/passes.h"

namespace game {

void BaddiePass() {}

}  // namespace game
