// Files/249/001.wav ... 030.wav: the game's sound effects.
#include "groups.h"

void MakeSounds(const Out&) {}
