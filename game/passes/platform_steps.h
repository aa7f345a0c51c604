// The steps of the platform pass (PlatformPass): the per-tile step TilePass
// with its landings, ball hits, painting, drawing and tile motion, and the
// per-row steps after the tiles. Each takes the row and tile it works on; the
// walks inside set the game-wide cursors (pla, bad, sp) as they go.
#pragma once
#include <climits>
#include <cmath>
#include <memory>

#include "game/records.h"

namespace game {

// ---- One tile: TilePass runs the rest in this order
// `unpainted` (row has an unpainted white tile) and `onscreen` (a falling
// tile is still above the line below the screen) are the row's flags.
void TilePass(form& p, int n, int& unpainted, int& onscreen);
// `pressed`: something landed on the tile this frame; the tile is drawn 1 px lower.
void LandPlayers(form& p, int n, int& pressed);
void LandBaddies(form& p, int n, int& pressed);
void LandBalls(form& p, int n, int& pressed);
bool BallOnTile(const form& p, int n, const here& ball);
void PaintByBall(form& p, int n, here& ball, int pressed);
void BounceBall(const form& p, int n, here& ball, int& pressed);
void DrawTile(const form& p, int n, int pressed, int& unpainted);
void MoveTile(form& p, int n, int& onscreen);  // drop-in, then fall-away

// ---- One row, after its tiles, in this order
int ClearFallen(const form& p, int onscreen);  // the row's remove flag, 0 or 1
void FloorComplete(form& p, int unpainted);
void MovePlatform(form& p, int& removeme);     // scroll; sink in "Dedod-i-rezi"
// Successor and the far-left test; true when the row leaves `platforms` now.
bool PlatformDone(form& p, int removeme);

// ---- After the last row
void LevelEnd(int whitecount, int whiteopen);  // bonus release, then Layout

// ---- Tile geometry shared by the landing tests and the drawing
inline double TileX(const form& p, int n) { return static_cast<double>(p.x) + static_cast<double>(64 * n); }
inline double TileTop(const form& p, int slot) {
  return static_cast<double>(p.y) + static_cast<double>(p.oy[slot]);
}
// The landing test every lander shares (players, baddies, thrown balls): over
// the tile when |x - tile x| < 38; on its top when one of seven probes lies
// less than 5 from it: the feet, 16 higher, then ahead by 0.2, 0.4, 0.6, 0.8
// and 1 times the speed.
bool OverTile(double x, double tilex);
bool OnTileTop(double feet, float speed, double top);
// The after-image of a freshly painted tile (by foot or by ball): frame 90 of
// gfxG in the painter's colour, centred on the tile as drawn this frame.
void PaintGlow(const form& p, int n, int pressed, const yer& painter);
// A real made a whole pixel, truncating toward zero; held to the int range.
inline int TruncPixel(double v) {
  if (!(v > static_cast<double>(INT_MIN))) return v != v ? 0 : INT_MIN;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(v);
}

}  // namespace game
