// The title loop: the game's home screen, run until shut-down.
#pragma once
#include "game/title/title_state.h"

namespace game {

void TitlePass(TitleState& t);  // one frame of the title screen
void TitleLoop(TitleState& t);  // entry, then passes until Escape

}  // namespace game
