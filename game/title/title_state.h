// The title loop's own state: kept from pass to pass and through a game,
// seen by no other part of the program.
#pragma once

namespace game {

struct TitleState {
  int menugroup = 1;   // mode-grid column under the cursor: 0 difficulty, 1-2 variants, 3 players
  int menuitem = 0;    // item within columns 0-2, kept while on the players cell
  int menucell = 0;    // menugroup*4 + menuitem, or 12 on the players cell
  int menulock = 0;    // 1 until every watched control has been released
  int menuheld = 0;    // 1 when a watched control was held at the last watch
  int introtick = 0;   // slide-in counter 0..32
  int tipnum = 1;      // tip on show, 1..menumost
  int tipy = 0;        // tip offset: <0 arriving, 0 resting, >0 leaving
  int tiptick = 0;     // passes the tip has rested
  int aftergame = 0;   // 1 from a game's return until Escape is seen released
  int TilePhase = 0;   // colour phase of the tile row, degrees; never reset
  int QuitTitle = 0;   // 1 once Escape asked to leave
};

// Stages of one title pass, in the order the loop runs them.
void TitleEntry(TitleState& t);         // once, before the first pass
void DrawTitleBackground();             // clear and draw the stripes
void DrawCreditsPanel(TitleState& t);   // also raises introtick
void DrawTitleHints();
void StartPromptAndHandOver(TitleState& t);
void WatchTitleControls(TitleState& t);
void NavigateModeGrid(TitleState& t);
void DrawModeGrid(const TitleState& t);
void DrawTitleModes(TitleState& t);
void DrawTitleTips(TitleState& t);
void AdvanceTips(TitleState& t);        // the carousel's move, part of DrawTitleTips
void EndTitlePass(TitleState& t);

int LogoShift();                        // 60 on displays 800 wide or less, else 0

// The mode grid's one table, drawn by DrawModeGrid and DrawTitleModes and
// read by the navigation. Cells 0-3 are the difficulties (column 0), 4-11 the
// variants (columns 1 and 2), four to a column.
struct ModeCell {
  const char* caption;
  int x, y;    // the button's top-left corner on the current virtual screen
  int choice;  // the GameMode (cells 0-3) or GameFlags (cells 4-11) it stands for
};
ModeCell TitleModeCell(int cell);  // any other cell: an empty caption at (0, 0)

}  // namespace game
