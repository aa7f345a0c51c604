// The platform pass: frametick moved on, the level census, every tile of every
// row (landings, painting, drawing, drop-in and fall), the rows moved and
// replaced, and the level end (bonus pay-out, Layout).
#include <algorithm>
#include <cstdint>

#include "framework/draw.h"
#include "game/passes/passes.h"
#include "game/passes/platform_steps.h"
#include "game/tables.h"
#include "platform/list.h"

namespace game {

namespace {

// One row's visit: its tiles left to right, then what follows them.
void VisitPlatform(const std::shared_ptr<form>& row) {
  form& p = *row;
  int unpainted = 0;
  int onscreen = 0;
  // Tiles -w..w, w read once; tiles outside the 50-entry tables are left out.
  const int64_t w = p.w;
  const int first = static_cast<int>(std::max<int64_t>(-w, -kTileBase));
  const int last = static_cast<int>(std::min<int64_t>(w, kTileSlots - 1 - kTileBase));
  for (int n = first; n <= last; ++n) TilePass(p, n, unpainted, onscreen);
  int removeme = ClearFallen(p, onscreen);
  FloorComplete(p, unpainted);  // after the clearing test: never cleared in the frame it completes
  MovePlatform(p, removeme);
  if (PlatformDone(p, removeme)) platform::ListRemove(platforms, row);
}

}  // namespace

void PlatformPass() {
  fw::Blend(1);  // undo the after-images' light blend, scale and tint
  fw::ResetDraw();
  int whitecount = 0;  // white rows met this pass
  int whiteopen = 0;   // of them, not yet complete
  run.frametick += 2;  // counts passes for the next pass's ball-spawn reseed and the wings
  for (const auto& e : platforms) {
    plat = e;
    if (!plat) continue;
    const std::shared_ptr<form> row = plat;
    // Counted before the visit: a row completed or removed now shows next pass.
    if (row->t == kWhiteRow) ++whitecount;
    if (row->t == kWhiteRow && row->clip != 1) ++whiteopen;
    VisitPlatform(row);
  }
  LevelEnd(whitecount, whiteopen);
  fw::ResetDraw();
}

}  // namespace game
