// The play-screen overlays: "Boss Level", "Last Life", the spike row of
// "Dedod-i-rezi" and the status line along the bottom edge.
#include "game/passes/passes.h"

namespace game {

void StatusLine() {}

}  // namespace game
