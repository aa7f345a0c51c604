// The score history on the title screen: Graph keeps the group's top-25
// table, prunes the group to its newest 50 plus its best 25, keeps the
// selection and draws the graph, the table rows and the selected details.
#pragma once
#include <cstdint>

#include "framework/tables.h"

namespace fw {

// One pass of the history screen for the group (mode, level, flags), slid in
// by slide pixels from the right edge.
void Graph(int slide, int mode, int level, int flags);

// Enters a record of the group into HighTable slots 1..25: below every record
// with a score at least its own, pushing slot 25 out; not at all when all 25
// slots hold scores at least its own.
void EnterHighTable(const ScoreRef& rec);
bool InHighTable(const Scores* rec);  // this very record sits in slots 1..25

// Height 0..150 of a score's graph point against the scale maximum, clamped
// far below the base line for negative scores.
int PointHeight(int64_t score, int64_t scaleMax);

}  // namespace fw
