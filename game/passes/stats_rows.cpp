// The eight statistic rows of a player's column: each the label and the value,
// white where the value equals the best among the players (mostis), blue
// otherwise; each then raises the game's result in MyBest for the score record.
#include <cstdint>
#include <string>

#include "framework/draw.h"
#include "framework/fonts.h"
#include "framework/tables.h"
#include "game/passes/stats.h"
#include "game/tables.h"
#include "platform/text.h"

namespace game {

namespace {

struct StatRow {
  int gap;                // added to y before the row
  const char* label;
  int32_t yer::*field;
  int most;               // slot of mostis that lights the row
  int best;               // slot of MyBest raised after the text
};

constexpr StatRow kBallRows[] = {
    {50, "Balls Thrown : ", &yer::BallThrow, 1, 11},
    {30, "Enemy Hit : ", &yer::BallHit, 2, 12},
    {30, "Enemy Smashed : ", &yer::Kills, 3, 13},
    {30, "Enemy Squished : ", &yer::Squished, 4, 14},
};
constexpr StatRow kLowerRows[] = {
    {60, "Pickups : ", &yer::Picks, 5, 15},
    {30, "Best Combo : ", &yer::Combo, 6, 16},
    {30, "Floor Coloured : ", &yer::Floors, 7, 17},
};

// One row's text at y; the highlight lasts for this row only.
void RowText(const char* label, int32_t value, int most, int x, int y, int align) {
  fw::SetCol(0, 125, 255, 1);
  if (mostis[most] == value) fw::SetCol(255, 255, 255, 1);
  fw::Text(x, y, label + platform::Str(value), align, 0);
}

void Row(const yer& p, const StatRow& r, int x, int& y, int align) {
  y += r.gap;
  const int32_t v = p.*r.field;
  RowText(r.label, v, r.most, x, y, align);
  if (v > fw::MyBest[r.best]) fw::MyBest[r.best] = v;  // after the text: the text never shows it
}

}  // namespace

void DrawBallStats(const yer& p, int x, int& y, int align) {
  fw::UseFont(2, 3);  // the heading's step 4 gives way to step 3
  for (const StatRow& r : kBallRows) Row(p, r, x, y, align);
}

void DrawLowerStats(const yer& p, int x, int& y, int align) {
  for (const StatRow& r : kLowerRows) Row(p, r, x, y, align);
  y += 60;
  fw::UseFont(2, 4);
  RowText("Score : ", p.score, 8, x, y, align);
  // The player's own score slot, whatever it held; a number outside 1..4 names no slot.
  if (p.cont >= 1 && p.cont <= 4) fw::MyBest[p.cont] = p.score;
}

}  // namespace game
