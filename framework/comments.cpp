// On-screen comments: posting, and the drawing and ageing step of each pass.
#include "framework/comments.h"

#include "framework/draw.h"
#include "framework/tables.h"
#include "platform/graphics.h"

namespace fw {
using namespace platform;

int AddComment(const std::string& txt, int c) {
  com = std::make_shared<ment>();
  com->txt = txt;
  com->c = c;
  comments.AddLast(com);
  return 0;
}

int DrawComments() {
  SetSize(1);
  SetImageFont(Font[3]);
  int y = JScrh - 16;
  for (const auto& m : comments) {
    com = m;
    ++m->tick;
    bool fresh = m->tick < 60;  // a new comment shows black on yellow
    if (fresh) SetCol(255, 255, 0, 0.7f);
    else SetCol(0, 0, 0, 0.7f);
    DrawRect(0, float(y), TextWidth(m->txt), TextHeight(m->txt));
    if (fresh) SetCol(0, 0, 0, 1);
    else SetCol(255, 255, 255, 1);
    Text(0, y, m->txt, 0, 0);
    y -= 14;
    if (m->tick == 180) comments.Remove(m);
  }
  return 0;
}

}  // namespace fw
