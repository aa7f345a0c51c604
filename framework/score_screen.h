// What Graph draws, step by step, and the mouse zones of the history screen.
// Every position is measured from the anchor A = JScrw - slide offset.
#pragma once
#include <cstdint>

#include "framework/tables.h"

namespace fw {

struct GraphPlot {    // the graph walk's running state within one Graph call
  int x = 0;          // where the next point is plotted
  int px = 0, py = 0; // the previous point, (0, 0) before the first
};

void DrawHistoryPanel(int A);
// Plots one record when it lies within the graph; hovering its column selects
// it, and holding button 1 there holds its position p.
void PlotPoint(int A, GraphPlot& plot, const ScoreRef& rec, int p, int64_t scaleMax);
void ScrollGraph(int A);
void DrawTableRows(int A);
void DrawDetails(int A, const Scores& s, int level);

}  // namespace fw
