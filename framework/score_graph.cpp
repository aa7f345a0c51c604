// Graph: one call rebuilds the top-25 table, walks the group newest first to
// select, plot and prune, then scrolls, draws the table rows and the details.
#include "framework/score_graph.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "framework/score_screen.h"

namespace fw {

namespace {
bool InGroup(const Scores& s, int mode, int level, int flags) {
  return s.Level == level && s.GameMode == mode && s.GameFlags == flags;
}

// Takes the pruned records out of Highscores, each found by identity. Done
// once after the walk rather than one list search per record, so pruning a
// long history read from the file stays linear; nothing reads the list
// between the two moments.
void RemoveRecords(const std::vector<const Scores*>& gone) {
  if (gone.empty()) return;
  std::unordered_set<const Scores*> out(gone.begin(), gone.end());
  std::vector<ScoreRef> keep = Highscores.ToVector();
  platform::ClearList(Highscores);
  for (auto& rec : keep)
    if (!out.count(rec.get())) platform::ListAddLast(Highscores, rec);
}
}  // namespace

void EnterHighTable(const ScoreRef& rec) {
  int slot = 0;
  for (int s = 1; s <= 25 && !slot; ++s)
    if (HighTable[s] && HighTable[s]->Score < rec->Score) slot = s;
  for (int s = 1; s <= 25 && !slot; ++s)
    if (!HighTable[s]) slot = s;
  if (!slot) return;
  for (int s = 25; s > slot; --s) HighTable[s] = HighTable[s - 1];
  HighTable[slot] = rec;
}

bool InHighTable(const Scores* rec) {
  for (int s = 1; s <= 25; ++s)
    if (HighTable[s].get() == rec) return true;
  return false;
}

int PointHeight(int64_t score, int64_t scaleMax) {
  __int128 h = __int128(score) * 150 / (scaleMax > 0 ? scaleMax : 1);
  return int(std::clamp<__int128>(h, -(1 << 20), 150));
}

void Graph(int slide, int mode, int level, int flags) {
  const int A = JScrw - slide;

  for (int s = 1; s <= 25; ++s) HighTable[s].reset();
  // The first walk also notes the group's records, so the second walk visits
  // only those instead of the whole history again: with many game types in
  // a long history that halves a frame's work. Nothing changes the list
  // between the walks, so the noted references stay valid.
  static std::vector<const ScoreRef*> group;
  group.clear();
  const ScoreRef* last = nullptr;
  // The scale maximum is kept in 64 bits like the scores, so a score past
  // 2^31 (only a damaged file holds one) still scales the graph sanely.
  int64_t scaleMax = 0;
  for (const auto& rec : Highscores) {
    last = &rec;
    if (!InGroup(*rec, mode, level, flags)) continue;
    group.push_back(&rec);
    if (rec->Score > scaleMax) scaleMax = rec->Score;
    EnterHighTable(rec);
  }
  if (scaleMax == 0) scaleMax = 1;

  DrawHistoryPanel(A);
  drawscore.reset();

  GraphPlot plot;
  plot.x = A + 306 + fscroll;
  std::vector<const Scores*> gone;
  for (size_t i = 0; i < group.size(); ++i) {
    const int p = int(i) + 1;
    High = *group[i];
    if (HoldMe == p && !drawscore) drawscore = High;
    bool prune = p > 50 && !InHighTable(High.get());
    PlotPoint(A, plot, High, p, scaleMax);
    if (prune) gone.push_back(High.get());
  }
  // High ends where a walk of the whole list would leave it: on the last
  // record, or on none when that one was pruned.
  High = last ? *last : nullptr;
  if (High && !gone.empty() && gone.back() == High.get()) High.reset();
  RemoveRecords(gone);

  ScrollGraph(A);
  DrawTableRows(A);
  if (drawscore) {
    High = drawscore;
    DrawDetails(A, *drawscore, level);
  }
}

}  // namespace fw
