// Files/249/NMERaw.png and NMEGlow.png: every baddie's frames, the bonus carrier and the spike.
#include "groups.h"

void MakeBaddies(const Out&) {}
