// Files/249/Pickup.png and PickupGlow.png: the power-up icons; badges.png.
#include "groups.h"

void MakePickups(const Out&) {}
