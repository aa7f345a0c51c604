// The drawing and mouse zones of the score history screen: panel and divider,
// graph points and joining lines, scroll zones, table rows and the details
// panel with the record's badges. Positions are fixed virtual pixels from A.
#include "framework/score_screen.h"

#include "framework/draw.h"
#include "framework/frame_service.h"
#include "framework/score_file.h"
#include "framework/score_graph.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/text.h"

namespace fw {
using namespace platform;

void DrawHistoryPanel(int A) {
  ResetDraw();
  SetCol(0, 0, 0, 0.6f);
  DrawRect(float(A - 8), 150, 322, 422);
  SetCol(0, 0, 80, 1);
  DrawLine(float(A - 8), 422, float(JScrw - 8), 422);
}

void PlotPoint(int A, GraphPlot& plot, const ScoreRef& rec, int p, int64_t scaleMax) {
  int x = plot.x;
  if (x <= A - 14) return;
  int h = PointHeight(rec->Score, scaleMax);
  int y = 572 - h;
  SetCol(float(255 - h), 255, 80, 1);
  drawimg(CommonIconsF, x - 8, y - 8, 7, 1);
  SetCol(255, float(80 + h), 80, 1);
  if (plot.py != 0) DrawLine(float(x), float(y), float(plot.px), float(plot.py));
  SetCol(0, 0, 0, 0.3f);
  DrawLine(float(x - 9), 422, float(x - 9), 571);
  plot.px = x;
  plot.py = y;
  if (Mousein(x - 9, 422, 19, 150)) {
    drawscore = rec;
    if (MouseDown(1)) HoldMe = p;
  }
  if (drawscore == rec) {
    SetCol(255, 255, 255, 0.3f);
    DrawRect(float(x - 9), 422, 19, 150);
  }
  plot.x = x - 18;
}

void ScrollGraph(int A) {
  if (Mousein(A - 12, 422, 32, 150) && fscroll < 1000) fscroll += 8;
  if (Mousein(A + 270, 422, 62, 150) && fscroll > 0) fscroll -= 8;
}

void DrawTableRows(int A) {
  SetImageFont(Font[3]);
  for (int s = 1; s <= 16; ++s) {
    const ScoreRef rec = HighTable[s];
    if (!rec) continue;
    int r = 146 + 17 * (s - 1);
    if (HoldMe == 1000 + s && !drawscore) drawscore = rec;
    SetCol(255, 255, 255, 1);
    if (Mousein(A - 6, r, 320, 18)) {
      drawscore = rec;
      if (MouseDown(1)) HoldMe = 1000 + s;
    }
    Text(A - 6, r, Left(rec->Name, 24), 0, 0);
    Text(A + 314, r, Right("000000000000" + Str(rec->Score), 12), 2, 0);
    if (drawscore == rec) {
      SetCol(255, 255, 255, 0.3f);
      DrawRect(float(A - 6), float(r), 320, 17);
    }
  }
}

void DrawDetails(int A, const Scores& s, int level) {
  SetCol(255, 255, 255, 0.6f);
  DrawRect(float(A - 12), 6, 330, 140);
  SetImageFont(Font[1]);
  SetCol(80, 80, 0, 1);
  Text(A - 6, 10, s.Name, 0, 0);
  SetCol(0, 0, 80, 1);
  Text(A + 314, 31, Str(s.Score), 2, 0);
  SetImageFont(Font[3]);
  SetCol(0, 80, 0, 1);
  // One line per player of the record's game (the group's player count).
  for (int k = 1; k <= 4; ++k)
    if (level >= k - 1) Text(A - 6, 56 + 18 * (k - 1), Str(s.Best[k]), 0, 1);
  SetCol(0, 0, 0, 1);
  Text(A - 6, 142, StampDate(s.Timestamp) + ", " + StampTime(s.Timestamp), 0, 2);
  SetSize(0.28f);
  SetCol(255, 255, 255, 1);
  for (int b = 1; b <= GameBadges && b <= 32; ++b) {
    SetAlpha(1);
    if (GetFlag(s.Badges, b) == 1) drawimg(BadgeIcons, A - 4 + 20 * (b - 1), 96, b - 1, 1);
  }
  SetSize(1);
}

}  // namespace fw
