// The title loop: one pass per frame, its stages in order, until Escape
// leaves through the shut-down.
#include "game/title/title_loop.h"

#include "framework/frame_service.h"
#include "framework/shutdown.h"
#include "framework/tables.h"
#include "game/title/title_state.h"
#include "platform/input.h"

namespace game {
using namespace fw;

void EndTitlePass(TitleState& t) {
  fps(UseFPS, 1, 1);
  if (!platform::KeyDown(platform::KEY_ESCAPE)) t.aftergame = 0;
  if (t.aftergame == 0 && platform::KeyDown(platform::KEY_ESCAPE)) t.QuitTitle = 1;
  if (t.QuitTitle == 1) Finish();
}

void TitlePass(TitleState& t) {
  DrawTitleBackground();        // clear, reset the budgets, blue stripes
  DrawCreditsPanel(t);          // credits slide in; raises introtick
  DrawTitleHints();             // settings key and display hints
  StartPromptAndHandOver(t);    // score history, bag refill, prompt, a whole game
  WatchTitleControls(t);        // menuheld and the release of the input lock
  NavigateModeGrid(t);          // cursor moves, players, the chosen mode
  DrawModeGrid(t);              // difficulty buttons and the first seven variants
  DrawTitleModes(t);            // last variant, description, players box, logo, tiles
  DrawTitleTips(t);             // the tips carousel
  EndTitlePass(t);              // fps, the Escape latch, Finish
}

void TitleLoop(TitleState& t) {
  TitleEntry(t);
  while (t.QuitTitle == 0) TitlePass(t);
}

}  // namespace game
