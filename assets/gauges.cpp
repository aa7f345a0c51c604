// Files/249/: Sphere.png, SphereB.png, arc.png (the ring gauge) and bgtiles.png.
#include "groups.h"

void MakeGauges(const Out&) {}
