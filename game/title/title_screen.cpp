// The title screen's drawing stages that hold no state of their own: the
// striped background, the credits panel, the hints and the mode grid.
#include "framework/background.h"
#include "framework/draw.h"
#include "framework/fonts.h"
#include "framework/menu_button.h"
#include "framework/scores.h"
#include "framework/sound.h"
#include "framework/tables.h"
#include "game/tables.h"
#include "game/title/title_state.h"
#include "platform/graphics.h"
#include "platform/text.h"

namespace game {
using namespace fw;

void TitleEntry(TitleState& t) {
  t.tipnum = 1;
  t.tipy = -(2 * JScrh);
  t.tiptick = 0;
  t.introtick = 0;
  GameLevel = 0;
  GameMode = 1;
  t.menugroup = 1;
  t.menuitem = 0;
  GameFlags = 5;
  PlayMusic(theme);
}

void DrawTitleBackground() {
  CLS3d(1);
  ResetDraw();
  DrawStripes();
}

void DrawCreditsPanel(TitleState& t) {
  ResetDraw();
  if (t.introtick < 32) t.introtick += 1;
  int W = MyScrw >= 900 ? 320 : 416;
  int S = MyScrw >= 900 ? 10 : 13;
  int D = W - t.introtick * S;
  SetCol(0, 0, 0, 0.6);
  platform::DrawRect(static_cast<float>(10 - D), 150, static_cast<float>(W), 422);
  SetCol(255, 255, 255, 1);
  int last = credits;
  for (int n = 1; n <= last - 1 && n < 100; ++n) Text(W / 2 + 5 - D, 158 + 20 * (n - 1), Credit[n], 1, 0);
}

void DrawTitleHints() {
  UseFont(2, 4);
  SetCol(0, 255, 0, 1);
  bool narrow = Options[5] <= 800;
  if (narrow && MMillisecs() % 800 < 400) SetCol(100, 100, 0, 1);
  Text(4, 4, "Hit [Tab] for settings", 0, 0);
  UseFont(2, 3);
  SetCol(0, 255, 0, 1);
  Text(4, 40, "Redefine Keys,", 0, 0);
  Text(4, 60, "Change Resolution,", 0, 0);
  Text(4, 80, "Music options, and more.", 0, 0);
  const char* last = "Why not try Hi-Def Voltrick!";
  if (!narrow && MMillisecs() % 8000 < 4000) last = "Plug in some Joypads!";
  Text(4, 110, last, 0, 0);
}

int LogoShift() { return Options[5] <= 800 ? 60 : 0; }

namespace {
const char* const kCellCaptions[12] = {"Calm",         "Normal",        "Busy",          "Chaos",
                                       "Classic",      "Squishability", "Zovoruroreviv", "Virariroza",
                                       "Dedod-i-rezi", "Squishless",    "Zozovo Derev",  "Dodge Ball"};
const double kColumnAt[3] = {0.15, 0.4, 0.6};  // share of the screen width; the box starts 100 px left of it

// One button of the grid: it blinks under the cursor, is amber when it is the
// current difficulty or variant, and is dimmed unless the cursor is in its
// column (either variant column lights both).
void ModeButton(const TitleState& t, int cell) {
  const ModeCell c = TitleModeCell(cell);
  const bool difficulty = cell < 4;
  const bool chosen = (difficulty ? GameMode : GameFlags) == c.choice;
  const bool lit = difficulty ? t.menugroup == 0 : (t.menugroup == 1 || t.menugroup == 2);
  Button(c.x, c.y, c.caption, t.menucell == cell, chosen, lit);
}
}  // namespace

ModeCell TitleModeCell(int cell) {
  if (cell < 0 || cell > 11) return {"", 0, 0, 0};
  const int group = cell / 4, item = cell % 4;
  // "Classic" is variant 0; the other variants are numbered by their cell.
  const int choice = group == 0 ? item : (cell == 4 ? 0 : cell);
  return {kCellCaptions[cell], static_cast<int>(JScrw * kColumnAt[group] - 100), JScrh / 2 + 170 + 60 * item,
          choice};
}

void DrawModeGrid(const TitleState& t) {
  for (int cell = 0; cell < 4; ++cell) ModeButton(t, cell);
  Text(static_cast<int>(JScrw * 0.15 - 100 + 110), JScrh / 2 + 142, "Difficulty", 1, 0);
  for (int cell = 4; cell <= 10; ++cell) ModeButton(t, cell);
}

namespace {
const char* VariantDescription(int flags) {
  switch (flags) {
    case 0: return "You v everyone";
    case 5: return "Only Squishable baddies, and Powerup Hoverers, here";
    case 6: return "Loads of powerups!";
    case 7: return "A boss level, every time!";
    case 8: return "Keep heading up to avoid the spikes";
    case 9: return "There are no Squishable baddies in this game";
    case 10: return "Nothing but Mutants";
    case 11: return "Avoid thrown balls, they can kill you";
    default: return "";
  }
}
}  // namespace

void DrawTitleModes(TitleState& t) {
  const int W = JScrw, H = JScrh;
  bool variants = t.menugroup == 1 || t.menugroup == 2;
  bool players = t.menugroup == 3;
  // The last variant button, then the chosen variant's description.
  ModeButton(t, 11);
  UseFont(2, 3);
  SetCol(255, 255, 255, variants ? 1 : 0.2);
  Text(W / 2, H - 40, VariantDescription(GameFlags), 1, 0);
  // The player-count box.
  SetCol(255, 255, 255, players ? 1 : 0);
  platform::DrawRect(static_cast<float>(W * 0.75 - 2), static_cast<float>(H / 2 + 148), 154, 254);
  double panelAlpha = players ? 1 : 0.2;
  if (t.menucell == 12) SetCol(0, 50, 100, panelAlpha);
  else SetCol(0, 0, 0, panelAlpha);
  platform::DrawRect(static_cast<float>(W * 0.75), static_cast<float>(H / 2 + 150), 150, 250);
  SetSize(1);
  SetCol(255, 255, 255, panelAlpha);
  Text(static_cast<int>(W * 0.75 + 75), H / 2 + 152, "Players : " + std::to_string(GameLevel + 1), 1, 0);
  for (int i = 0; i <= 3; ++i) {
    SetCol(255, 255, 255, i <= GameLevel ? 1 : 0.2);
    GlowImg(gfx, static_cast<int>(W * 0.75 + 43), H / 2 + 170 + 52 * i, 10 * i, gfxG, 1, 0.4);
  }
  // The logo slides down, drawn straight through the layer (no budget).
  ResetDraw();
  SetSize(1);
  Blend(3);
  SetCol(255, 255, 255, 1);
  platform::DrawImage(gamelogo, static_cast<float>(W / 2 + LogoShift()),
                      static_cast<float>(H / 2 - 260 - (800 - 25 * t.introtick)), 0);
  Blend(1);
  ResetDraw();
  // The tile row with colours cycling along it slides up into place.
  t.TilePhase += 1;
  for (int i = 0; i <= W / 64; ++i) {
    double a = t.TilePhase + 4.0 * i;
    SetCol(150 + 100 * platform::Sin(a), 150 - 100 * platform::Cos(a), 150 + 100 * platform::Cos(a), 1);
    GlowImg(gfx, 64 * i, 1372 - 25 * t.introtick, 90, gfxG, 1, 0.5);
  }
}

}  // namespace game
