// Helpers for sheets of equal cells: where frame k lies, drawing one cell on its own canvas,
// and the hard floor that keeps every figure's feet on the same row.
#pragma once

#include <functional>

#include "canvas.h"

struct Sheet {
  Canvas img;
  int cw, ch, cols;
  Sheet(int w, int h, int cw_, int ch_) : img(w, h), cw(cw_), ch(ch_), cols(w / cw_) {}
  // Draws frame k through `draw` on a fresh cw x ch canvas, then lays it into its cell.
  void Cell(int k, const std::function<void(Canvas&)>& draw);
};

// Clears every row below `row`, so the lowest painted row is exactly `row` (for feet on the floor).
void FloorAt(Canvas& c, int row);
// Clears every row above `row`.
void CeilingAt(Canvas& c, int row);
