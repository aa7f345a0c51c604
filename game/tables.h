// Game-wide tables and values of the game.
#pragma once

namespace game {}  // namespace game
