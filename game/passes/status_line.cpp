// The play-screen overlays: "Boss Level" under the level banner, the sliding
// "Last Life" banner, the spike row of "Dedod-i-rezi" and the status line
// along the bottom edge. Also counts the level bonus down by one a pass.
#include <algorithm>
#include <string>

#include "framework/draw.h"
#include "framework/fonts.h"
#include "framework/tables.h"
#include "game/passes/passes.h"
#include "game/tables.h"
#include "platform/text.h"

namespace game {

namespace {

constexpr int kSpikeFrame = 91;  // of gfx2 and gfx2G

std::string TenDigits(int v) { return platform::Right("0000000000" + platform::Str(v), 10); }

// Drawn in what the level banner left: white at 0.4, face 2 at step 4.
void BossLine() {
  if (run.bossline == 0) return;
  fw::Text(16 * run.levelbanner - 400, fw::JScrh / 2 + 64, "Boss Level", 1, 1);
}

void LastLifeBanner() {
  if (run.lastlifetick <= 0) return;
  run.lastlifetick -= 1;
  fw::SetCol(255, 255, 255, 0.4f);
  fw::UseFont(2, 8);
  fw::Text(16 * run.lastlifetick - 400, fw::JScrh / 2, "Last Life", 1, 1);
}

// JScrw / 64 + 2 tiles from the left edge, always reaching past the right one.
void SpikeRow() {
  if (fw::GameFlags != 8) return;
  fw::ResetDraw();
  fw::SetCol(255, 255, 255, 1.0f);
  const int bound = fw::JScrw / 64 + 1;
  for (int x = 0; x <= bound; ++x) fw::GlowImg(gfx2, 64 * x, fw::JScrh - 64, kSpikeFrame, gfx2G, 1.0f, 0.25f);
}

// The bonus is drawn before it is counted down, so a pass shows its value
// from before that pass.
void BottomLine() {
  const int y = fw::JScrh - 34;
  const int right = static_cast<int>(fw::JScrw * 0.75);
  fw::ResetDraw();
  fw::SetCol(0, 180, 255);
  fw::UseFont(1, 4);
  fw::Text(fw::JScrw / 4, y, "Lives : " + platform::Str(std::max(run.lives, 0)), 1, 0);
  fw::Text(right, y, "Bonus : " + TenDigits(bonuscount), 1, 0);
  if (bonuscount > 0) bonuscount -= 1;
  fw::SetCol(0, 255, 0);
  fw::Text(fw::JScrw / 2, y, "Level : " + platform::Str(layme), 1, 0);
  if (run.payout > 0) {
    fw::SetCol(255, 255, 0, 1.0f);
    fw::Text(right, fw::JScrh - 64, "Collected Bonus : " + TenDigits(run.payout), 1, 0);
  }
}

}  // namespace

void StatusLine() {
  BossLine();
  LastLifeBanner();
  SpikeRow();
  BottomLine();
}

}  // namespace game
