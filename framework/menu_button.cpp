// The title screen's menu buttons and the table of its twelve mode cells.
#include "framework/menu_button.h"

#include "framework/draw.h"
#include "framework/fonts.h"
#include "framework/scores.h"
#include "framework/tables.h"
#include "platform/graphics.h"

namespace fw {
using namespace platform;

int Button(int x, int y, const std::string& caption, int blink, int selected, int enabled) {
  SetCol(255, 255, 255, 1);
  if (enabled == 0) SetAlpha(0);
  DrawRect(float(x - 2), float(y - 2), 224, 52);
  UseFont(2, 3);
  SetCol(0, 0, 0, 1);
  if (selected == 1) SetCol(180, 120, 0, 1);
  // The remainder keeps the clock's sign, so a wrapped negative clock is lit.
  if (blink == 1 && MMillisecs() % 800 < 400) SetCol(0, 120, 180, 1);
  if (enabled == 0) SetAlpha(0.2f);
  DrawRect(float(x), float(y), 220, 48);
  SetCol(255, 255, 255, 1);
  if (enabled == 0) SetAlpha(0.2f);
  Text(x + 110, y + 24, caption, 1, 1);
  return 0;
}

namespace {
const char* kCaptions[12] = {"Calm",       "Normal",     "Busy",         "Chaos",
                             "Classic",    "Squishability", "Zovoruroreviv", "Virariroza",
                             "Dedod-i-rezi", "Squishless", "Zozovo Derev", "Dodge Ball"};
const double kColumnAt[3] = {0.15, 0.4, 0.6};  // share of the screen width, then 100 px left
}  // namespace

ModeCell ModeButtonCell(int cell) {
  ModeCell c;
  if (cell < 0 || cell > 11) return c;
  c.caption = kCaptions[cell];
  c.x = int(double(JScrw) * kColumnAt[cell / 4] - 100.0);
  c.y = JScrh / 2 + 170 + 60 * (cell % 4);
  return c;
}

int ModeButton(int cell, int cursorCell, int cursorColumn, int gameMode, int gameFlags) {
  if (cell < 0 || cell > 11) return 0;
  ModeCell c = ModeButtonCell(cell);
  bool difficulty = cell < 4;
  // Cell 4 is "Classic", variant 0; cells 5..11 are variants 5..11.
  int value = difficulty ? cell : (cell == 4 ? 0 : cell);
  int selected = (difficulty ? gameMode : gameFlags) == value ? 1 : 0;
  int enabled = difficulty ? cursorColumn == 0 : (cursorColumn == 1 || cursorColumn == 2);
  return Button(c.x, c.y, c.caption, cursorCell == cell ? 1 : 0, selected, enabled ? 1 : 0);
}

}  // namespace fw
