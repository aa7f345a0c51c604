// The program's entry point.
#include "game/startup.h"

int main() { return game::RunGame(); }
