// The tips carousel: one tip at a time slides down into place, rests three
// seconds, slides on off the screen, and the next one comes in from above.
#include "framework/draw.h"
#include "framework/fonts.h"
#include "game/makers.h"
#include "framework/tables.h"
#include "framework/text_utils.h"
#include "game/tables.h"
#include "game/title/title_state.h"

namespace game {
using namespace fw;

void AdvanceTips(TitleState& t) {
  if (t.tipy < 0) {
    t.tipy += 32;
    if (t.tipy >= 0) t.tipy = 0;
  }
  if (t.tipy == 0 && t.tiptick < 999) t.tiptick += 1;
  if (t.tiptick >= 180) {
    t.tiptick = 0;
    t.tipy = 32;
  }
  if (t.tipy > 0) {
    t.tipy += 32;
    if (t.tipy >= JScrh) {
      t.tipy = -JScrh;
      t.tipnum += 1;
    }
  }
  if (t.tipnum > menumost) t.tipnum = 1;
}

void DrawTitleTips(TitleState& t) {
  // The picture is drawn at the offset before the move, the text after it.
  int tip = t.tipnum;
  int y0 = t.tipy + 520;
  int x = JScrw / 2 - 200;
  if (tip >= 0 && tip < 100) {
    if (MenuGfx[tip] == powers) {  // also when the sheet failed to load: the glow still shows
      BallCol(MenuGfxU[tip] + 1);
      drawimg(sphereb, x, y0, 0, 1);
    }
    SetCol(255, 255, 255, 1);
    drawimg(MenuGfx[tip], x, y0, MenuGfxU[tip], 1);
  }
  AdvanceTips(t);
  SetCol(255, 255, 255, 1);
  UseFont(2, 3);
  const std::string& text = (t.tipnum >= 0 && t.tipnum < 100) ? MenuTxt[t.tipnum] : MenuTxt[0];
  Text(JScrw / 2 - 140, t.tipy + 524, SplitText(text, "|", 1, 0), 0, 0);
  Text(JScrw / 2 - 140, t.tipy + 552, SplitText(text, "|", 2, 0), 0, 0);
}

}  // namespace game
