// The logos: Files/249/VoltrickLogo.png, Files/Common/logo.png and Tavrune.png.
#include "groups.h"

void MakeLogos(const Out&) {}
