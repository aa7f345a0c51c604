// The score history panel, the bag refill, the start prompt, and the
// hand-over to a game and back to a cleared title screen.
#include "framework/background.h"
#include "framework/controls.h"
#include "framework/draw.h"
#include "framework/score_graph.h"
#include "framework/sound.h"
#include "framework/tables.h"
#include "game/play_game.h"
#include "game/makers.h"
#include "game/tables.h"
#include "game/title/title_state.h"
#include "platform/audio.h"
#include "platform/graphics.h"

namespace game {
using namespace fw;

void StartPromptAndHandOver(TitleState& t) {
  Graph(10 * t.introtick, GameMode, GameLevel, GameFlags);
  NewBag();
  int dx = Options[5] <= 800 ? 60 : 0;
  SetCol(255, 255, 255, 1);
  platform::SetImageFont(Font[7]);
  Text(JScrw / 2 + dx, JScrh / 2 - 74 + 800 - 25 * t.introtick, "Press Start (" + KeyName(KeyV[10]) + ") To Begin",
       1, 1);
  if (!(t.menuheld == 1 && t.menulock == 0 && optin < -250)) return;

  if (MusicChannel != 0 && platform::ChannelPlaying(MusicChannel)) {
    platform::StopChannel(MusicChannel);
    MusicChannel = 0;
  }
  InGame = 1;
  platform::MoveVirtualMouse(static_cast<float>(JScrw), static_cast<float>(JScrh));
  PlayGame();
  InGame = 0;
  t.aftergame = 1;
  t.menulock = 1;
  t.introtick = 0;
  fscroll = 0;
  HoldMe = 0;
  t.tipy = -2 * JScrh;
  PlayMusic(theme);
  // The back buffer still holds the game's last frame: the rest of this pass
  // is drawn over a cleared screen and its stripes.
  CLS3d(1);
  ResetDraw();
  DrawStripes();
}

}  // namespace game
