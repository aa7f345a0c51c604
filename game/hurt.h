// HurtPlayer: the one rule by which a player is hurt, wherever it happens (a
// baddie's touch, the spike row, a Dodge Ball strike). The caller has checked
// that the player is alive (`dead` 0); the rule does not look.
#pragma once
#include <memory>

#include "game/records.h"

namespace game {

// Shielded: nothing. Else a life leaves run.lives (shield 300, one red burst,
// the "Last Life" banner when the pool empties), or with the pool empty the
// player dies (`dead` 2, two red bursts, speed 3 then 6).
void HurtPlayer(const std::shared_ptr<yer>& pla);

}  // namespace game
