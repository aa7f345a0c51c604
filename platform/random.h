// The program-wide random generator. Its exact sequence is part of the game:
// level building, spawning and the music all reseed it and must repeat.
#pragma once
#include <cstdint>

namespace platform {

void SeedRnd(int seed);     // s = seed AND 0x7FFFFFFF, or 4660 when that is 0 or 0x7FFFFFFF
int RndSeed();              // the current state
int RndStep();              // one raw step: s = 48271 * s mod (2^31 - 1); returns s
double RndDouble();         // r in [0, 1) from two steps
double Rnd(double a = 1.0, double b = 0.0);  // real between a and b
int Rand(int a, int b = 1);                  // integer between a and b inclusive

}  // namespace platform
