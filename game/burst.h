// Burst: a ball picture shattered into 16 x 16 particles that fly apart from a
// point in one colour. Every burst of the game is this one operation; only the
// grid origin (at a sphere or at a player), the colour and the speed factor vary.
#pragma once
#include <memory>

#include "game/records.h"

namespace game {

// Sphere form: grid origin (at->x - 64, at->y - 64), summed in integers.
void Burst(const std::shared_ptr<here>& at, int r, int g, int b, int F);
// Player form: grid origin (at->x - 32, at->y - 32), summed in reals.
void Burst(const std::shared_ptr<yer>& at, int r, int g, int b, int F);

}  // namespace game
