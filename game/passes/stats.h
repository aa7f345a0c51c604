// Steps of the statistics screen that the game-over screen draws once the game
// is lost: the maxima table `mostis`, and one player's column (box, heading,
// figure, eight rows) that also keeps the game's results in MyBest.
#pragma once
#include "game/records.h"

namespace game {

void ClearMaxima();  // mostis 1..10 back to 0
void ScanMaxima();   // mostis 1..8 raised to the players' best BallThrow .. score (walks players with pla)

// Player p's column, slid in from its side by (JScrw / 100) * (120 - tapt).
void DrawStatsColumn(const yer& p, int tapt);
// Rows 1..4 (balls thrown, enemies hit, smashed, squished) under the heading
// at y; leaves y on row 4 (heading + 140), face 2 step 3 current.
void DrawBallStats(const yer& p, int x, int& y, int align);
// Rows 5..8 (pick-ups, best combo, floors, score) from y on row 4; y ends
// 180 lower, face 2 step 4 current.
void DrawLowerStats(const yer& p, int x, int& y, int align);

}  // namespace game
