// The game's asset loader, called by the display set-up after every opening.
#pragma once

namespace game {

int LoadGame();
void LoadTips();  // the fifteen title tips: text, picture sheet and frame (the sheets loaded first)

}  // namespace game
