// Cell placement for sprite sheets.
#include "sheet.h"

#include <algorithm>

void Sheet::Cell(int k, const std::function<void(Canvas&)>& draw) {
  Canvas c(cw, ch);
  draw(c);
  Paste(img, c, (k % cols) * cw, (k / cols) * ch);
}

void FloorAt(Canvas& c, int row) {
  for (int y = std::max(0, row + 1); y < c.h; ++y) std::fill_n(c.At(0, y), size_t(c.w) * 4, 0.f);
}

void CeilingAt(Canvas& c, int row) {
  for (int y = 0; y < std::min(row, c.h); ++y) std::fill_n(c.At(0, y), size_t(c.w) * 4, 0.f);
}
