// Definitions of the framework's game-wide tables.
#include "framework/tables.h"

namespace fw {

int Options[100] = {};
int Channel[260] = {};
float gamespeed = 0.7f;

}  // namespace fw
