// The push-buttons of the title screen's mode selection: Button draws one,
// and ModeButton draws cell 0..11 of the title screen's table (difficulties
// in column 0, rule variants in columns 1 and 2) with the cursor's flags.
#pragma once
#include <string>

namespace fw {

// A 220 x 48 box in a 2 px white frame with the caption centred in it.
// blink 1: flashes blue 400 ms of every 800; selected 1: amber; enabled 0:
// no frame, box and caption at alpha 0.2. Leaves white, alpha 1 (0.2 when
// disabled) and the button font current. Returns 0.
int Button(int x, int y, const std::string& caption, int blink, int selected, int enabled);

struct ModeCell {
  std::string caption;
  int x = 0, y = 0;   // the box's top-left corner on the current virtual screen
};
ModeCell ModeButtonCell(int cell);  // cell 0..11; anything else: an empty caption at (0, 0)

// Draws cell 0..11 through Button: blink when the cursor cell is this cell;
// selected when the cell is the current difficulty (gameMode) or variant
// (gameFlags); enabled when the cursor column is the cell's group. Returns 0.
int ModeButton(int cell, int cursorCell, int cursorColumn, int gameMode, int gameFlags);

}  // namespace fw
