// The game-over screen, on every pass from the loss until the loop ends: the
// song stopped, the shaking "Game Over" banner, the rising "Tap to continue"
// prompt, then the statistics maxima and one column per player.
#include <algorithm>

#include "framework/draw.h"
#include "framework/fonts.h"
#include "framework/tables.h"
#include "game/passes/passes.h"
#include "game/passes/stats.h"
#include "game/play_game.h"
#include "game/tables.h"
#include "musicgen/qzvm.h"

namespace game {

namespace {

// 9 on the first game-over pass (overtick 2), one less every 12, 0 from 109 on.
int Shake() { return std::max(0, (120 - run.overtick) / 12); }

// Rises JScrh / 100 pixels a pass and rests 50 below the centre once tapt is 120.
void TapPrompt(int tapt) {
  fw::UseFont(2, 4);
  fw::SetCol(255, 255, 255);  // alpha stays at the banner's 1
  fw::Text(fw::JScrw / 2, fw::JScrh / 2 + 50 + (fw::JScrh / 100) * (120 - tapt), "Tap to continue", 1, 1);
}

}  // namespace

void GameOverScreen() {
  if (run.overtick == 0 && run.exitcode == 0) return;
  QZVM_Stop();  // every pass; the later calls find nothing to stop
  DrawGameOverBanner(Shake());
  const int tapt = std::min(run.overtick, 120);
  TapPrompt(tapt);
  ClearMaxima();
  ScanMaxima();
  for (const auto& e : players) {
    pla = e;
    DrawStatsColumn(*pla, tapt);
  }
}

}  // namespace game
