// The game's asset loader, called by the display set-up after every opening.
#pragma once

namespace game {

int LoadGame();

}  // namespace game
