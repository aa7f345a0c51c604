// The statistics maxima: cleared on every frame of the statistics screen, then
// raised to the best value of each statistic among all players, in or out of
// play, so the rows can pick out every player who holds a best.
#include "game/passes/stats.h"
#include "game/tables.h"

namespace game {

void ClearMaxima() {
  for (int n = 1; n <= 10; ++n) mostis[n] = 0;  // slot 0 and 11..19 carry nothing
}

void ScanMaxima() {
  for (const auto& e : players) {
    pla = e;
    const yer& p = *pla;
    const int32_t values[9] = {0, p.BallThrow, p.BallHit, p.Kills, p.Squished, p.Picks, p.Combo, p.Floors, p.score};
    for (int n = 1; n <= 8; ++n)
      if (mostis[n] < values[n]) mostis[n] = values[n];
  }
}

}  // namespace game
