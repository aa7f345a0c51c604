// One player's column of the statistics screen: its corner by player number,
// the slide in from the side, the dark box, the heading "Player" and the
// player's figure, then the eight rows.
#include "framework/draw.h"
#include "framework/fonts.h"
#include "framework/tables.h"
#include "game/passes/stats.h"
#include "game/tables.h"
#include "platform/graphics.h"

namespace game {

namespace {

struct Anchor {
  int x, y, align;  // align 0: the column lies right of x; 2: left of it
};

// Players 1 and 3 slide in from the left, 2 and 4 from the right; any other
// number takes player 1's place.
Anchor ColumnAnchor(int cont, int tapt) {
  const int k = (fw::JScrw / 100) * (120 - tapt);
  Anchor a{40 - k, 80, 0};
  if (cont == 2) a = {fw::JScrw - 40 + k, 80, 2};
  if (cont == 3) a = {40 - k, fw::JScrh / 2 + 80, 0};
  if (cont == 4) a = {fw::JScrw - 40 + k, fw::JScrh / 2 + 80, 2};
  return a;
}

// A right-hand box is the left-hand one mirrored about the anchor.
void ColumnHead(const yer& p, const Anchor& a) {
  fw::SetCol(0, 0, 0, 0.75f);
  if (a.align == 0) platform::DrawRect(float(a.x - 2), float(a.y - 12), 300, 368);
  if (a.align == 2) platform::DrawRect(float(a.x + 2 - 300), float(a.y - 12), 300, 368);
  fw::SetCol(255, 255, 255, 1);
  fw::UseFont(2, 4);
  fw::Text(a.x, a.y, "Player", a.align, 0);
  const int frame = (p.cont - 1) * 10;  // the first frame of the player's own figure
  if (a.align == 0) fw::drawimg(gfx, a.x + 100, a.y - 8, frame, 1);
  if (a.align == 2) fw::drawimg(gfx, a.x - 164, a.y - 8, frame, 1);
}

}  // namespace

void DrawStatsColumn(const yer& p, int tapt) {
  const Anchor a = ColumnAnchor(p.cont, tapt);
  ColumnHead(p, a);
  int y = a.y;
  DrawBallStats(p, a.x, y, a.align);
  DrawLowerStats(p, a.x, y, a.align);
}

}  // namespace game
