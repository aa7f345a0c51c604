// Files/249/Theme.ogg: the composed and synthesised title tune.
#include "groups.h"

void MakeTheme(const Out&) {}
