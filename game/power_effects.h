// The effects of the ten power-up kinds, applied when a living player takes a
// power-up; a chain of tests of the sphere's kind, none an else of another.
#pragma once
#include <memory>

#include "game/records.h"

namespace game {

// Sphere `sp` just taken by `pla`: at most one kind (t 21..30) matches; a token
// matches none.
void PowerEffects(const std::shared_ptr<here>& sp, const std::shared_ptr<yer>& pla);

}  // namespace game
