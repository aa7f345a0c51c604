// Files/249/PlatRaw.png and PlatGlow.png: the four players' run cycles, wings and platform tiles.
#include "groups.h"

void MakePlayers(const Out&) {}
