// Definitions of the game's game-wide tables.
#include "game/tables.h"
