// The players' score row along the top of the play screen, and the game-wide
// score summed from the players. The same walk counts the players in play and
// whether anyone holds "Throw Ball" or "Jump", for the game-over test.
#include <cstdint>
#include <string>

#include "framework/controls.h"
#include "framework/draw.h"
#include "framework/tables.h"
#include "game/passes/passes.h"
#include "game/tables.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr int kThrowSlot = 10, kJumpSlot = 11;

// Fixed by the player's number, not the player's own colour; player 1 (and any
// other number) keeps the first.
void ScoreColour(int cont) {
  fw::SetCol(0, 180, 255);
  if (cont == 2) fw::SetCol(255, 0, 0);
  if (cont == 3) fw::SetCol(255, 0, 255);
  if (cont == 4) fw::SetCol(0, 255, 0);
}

void DrawScore(const yer& p) {
  const int x = (fw::JScrw / (playersN + 1)) * p.cont;  // divided first: 426, 852 on 1280
  ScoreColour(p.cont);
  fw::Text(x, 8, platform::Right("000000000000" + platform::Str(p.score), 12), 1, 0);
}

}  // namespace

void ScoreRow() {
  run.Living = 0;
  fw::score = 0;
  run.AllReleased = 1;
  for (const auto& e : players) {
    pla = e;
    if (pla->dead == 0) run.Living += 1;
    DrawScore(*pla);
    // A total past 2^31 wraps instead of being undefined; no real game gets there.
    fw::score = static_cast<int32_t>(static_cast<uint32_t>(fw::score) + static_cast<uint32_t>(pla->score));
    if (fw::PlayKey(kThrowSlot, pla->cont) == 1) {
      run.AllReleased = 0;
    } else if (fw::PlayKey(kJumpSlot, pla->cont) == 1) {
      run.AllReleased = 0;
    }
  }
}

}  // namespace game
