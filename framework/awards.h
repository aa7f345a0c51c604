// Score awards: Gimme adds points to a player's score and starts a pop-up of
// the amount; DrawScores, the first step of every fps pass, floats the
// pop-ups up 0.25 px a pass and fades them out over 120 passes.
#pragma once
#include <cstdint>

namespace fw {

// Adds points (times 10 while slotime or hitime runs) to score, the scoring
// player's own score field, and appends a pop-up of the amount at (x, y) in
// the colour (r, g, b) to scoreget. Returns 0.
int Gimme(int points, int x, int y, int r, int g, int b, int32_t& score);
int DrawScores();

}  // namespace fw
