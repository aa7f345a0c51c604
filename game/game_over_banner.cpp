// The 75-copy "Game Over" banner: a white rim, a near-black border and a red
// face, each copy jittered on its own. The game-over screen draws it with a
// shrinking jitter, the closing frame of a game with a jitter of 4.
#include "framework/draw.h"
#include "framework/tables.h"
#include "game/play_game.h"
#include "platform/graphics.h"
#include "platform/random.h"

namespace game {

void DrawGameOverBanner(int jitter) {
  struct Layer {
    int reach, r, g, b;  // offsets -reach..reach each way (dx outer, dy inner), colour
  };
  static constexpr Layer kLayers[] = {{3, 255, 255, 255}, {2, 8, 8, 8}, {0, 255, 0, 0}};
  for (const Layer& l : kLayers) {
    for (int dx = -l.reach; dx <= l.reach; ++dx) {
      for (int dy = -l.reach; dy <= l.reach; ++dy) {
        fw::ResetDraw();
        fw::SetCol(l.r, l.g, l.b, 1);
        platform::SetImageFont(fw::Font[5]);
        const int jy = platform::Rand(-jitter, jitter);  // vertical first
        const int jx = platform::Rand(-jitter, jitter);
        fw::Text(fw::JScrw / 2 + dx + jx, fw::JScrh / 2 + dy + jy, "Game Over", 1, 1);
      }
    }
  }
}

}  // namespace game
