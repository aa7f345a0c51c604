// The first-level hint and the sliding "Level " banner, drawn after the player
// pass. The banner's boss test is made here once and handed to the status
// line, which draws "Boss Level" under the banner.
#include "framework/draw.h"
#include "framework/fonts.h"
#include "framework/tables.h"
#include "game/passes/passes.h"
#include "game/tables.h"
#include "platform/text.h"

namespace game {

namespace {

void LevelHint() {
  if (layme != 0) return;
  fw::UseFont(2, 3);
  fw::Text(fw::JScrw / 2, fw::JScrh / 2 + 40, "Paint the white floors to complete each level", 1, 1);
}

// Levels that bring a boss wave announce it, except in "Virariroza", where
// every level does.
int BossLevel() { return (layme % 5 == 0 && fw::GameFlags != 7) ? 1 : 0; }

// Lowered before it is drawn: N passes run from x = JScrw + 864 down to -400.
void SlideLevelBanner() {
  run.bossline = 0;
  if (run.levelbanner <= 0) return;
  run.levelbanner -= 1;
  fw::SetCol(255, 255, 255, 0.4f);
  fw::UseFont(2, 8);
  fw::Text(16 * run.levelbanner - 400, fw::JScrh / 2, "Level " + platform::Str(layme), 1, 1);
  fw::UseFont(2, 4);  // the boss line's font, whatever the test gives
  run.bossline = BossLevel();
}

}  // namespace

void LevelBanner() {
  fw::ResetDraw();
  LevelHint();
  SlideLevelBanner();
}

}  // namespace game
