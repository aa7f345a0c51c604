// The program's start-up: from launch to the title loop.
#pragma once

namespace game {

void StartUp();      // everything before the title loop; fw::LoadGame must be set
int RunGame();       // start-up, then the title loop until shut-down

}  // namespace game
