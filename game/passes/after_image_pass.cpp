// The after-image pass: every after-image risen, grown, faded, drawn and removed.
// Runs between the particle pass and the platform pass.
#include "game/passes/passes.h"

namespace game {

void UpdateBlurs() {}

}  // namespace game
