// The title screen's controls: the watch that holds and releases the input
// lock, and the mode-grid navigation (at most one move per pass).
#include "framework/controls.h"
#include "framework/draw.h"
#include "framework/sound.h"
#include "framework/tables.h"
#include "game/title/title_state.h"

namespace game {
using namespace fw;

namespace {
constexpr int kUp = 0, kLeft = 3, kRight = 5, kDown = 8;
const int kWatchedSlots[] = {10, 11, 12, 13, kUp, kDown, kLeft, kRight};

// 1 when any of players 1 to 4 holds the control of this action slot.
bool AnyPlayerHolds(int slot) {
  for (int player = 1; player <= 4; ++player)
    if (PlayKey(slot, player)) return true;
  return false;
}
}  // namespace

void WatchTitleControls(TitleState& t) {
  t.menuheld = 0;
  for (int player = 1; player <= 4; ++player)
    for (int slot : kWatchedSlots)
      if (PlayKey(slot, player)) {
        t.menuheld = 1;
        break;
      }
  if (t.menuheld == 0) t.menulock = 0;
}

void NavigateModeGrid(TitleState& t) {
  SetSize(1);
  // Each test fires only while the lock is free; a firing test sets it, so
  // the earliest test in this order wins.
  if (t.menulock == 0 && t.menucell != 12 && AnyPlayerHolds(kUp)) {
    PlaySFX(5, 1.0, 1.0, 0.0);
    t.menulock = 1;
    if (--t.menuitem < 0) t.menuitem += 4;
  }
  if (t.menulock == 0 && t.menucell != 12 && AnyPlayerHolds(kDown)) {
    PlaySFX(5, 1.0, 1.0, 0.0);
    t.menulock = 1;
    if (++t.menuitem > 3) t.menuitem -= 4;
  }
  if (t.menulock == 0 && t.menucell == 12 && AnyPlayerHolds(kUp)) {
    PlaySFX(5, static_cast<float>(GameLevel / 6.0 + 0.75), 1.0, 0.0);
    t.menulock = 1;
    if (--GameLevel < 0) GameLevel = 3;
  }
  if (t.menulock == 0 && t.menucell == 12 && AnyPlayerHolds(kDown)) {
    PlaySFX(5, static_cast<float>(GameLevel / 6.0 + 0.75), 1.0, 0.0);
    t.menulock = 1;
    if (++GameLevel > 3) GameLevel = 0;
  }
  if (t.menulock == 0 && AnyPlayerHolds(kLeft)) {
    PlaySFX(5, 1.0, 1.0, 0.0);
    t.menulock = 1;
    if (--t.menugroup < 0) t.menugroup += 4;
  }
  if (t.menulock == 0 && AnyPlayerHolds(kRight)) {
    PlaySFX(5, 1.0, 1.0, 0.0);
    t.menulock = 1;
    if (++t.menugroup > 3) t.menugroup -= 4;
  }
  t.menucell = t.menugroup * 4 + t.menuitem;
  if (t.menugroup == 3) t.menucell = 12;
  if (t.menugroup == 0) GameMode = TitleModeCell(t.menucell).choice;
  if (t.menugroup == 1 || t.menugroup == 2) GameFlags = TitleModeCell(t.menucell).choice;
}

}  // namespace game
