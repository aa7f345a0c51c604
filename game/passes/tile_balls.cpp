// Thrown balls against a tile: the hit test, the painting and repainting rules
// with their awards, and the bounce that sends the ball back up. A ball that
// hit leaves with ys -16, so it hits no other tile in the same pass.
#include "framework/awards.h"
#include "framework/sound.h"
#include "game/passes/platform_steps.h"
#include "game/tables.h"

namespace game {

bool BallOnTile(const form& p, int n, const here& ball) {
  const int slot = TileSlot(n);
  if (slot < 0) return false;
  if (p.t != kColouredRow && p.t != kWhiteRow) return false;
  if (!(ball.ys >= -1.0f)) return false;
  if (ball.t != kThrownBall) return false;
  // The ball's centre against the tile's left edge, as the game measures it.
  if (!OverTile(ball.x, TileX(p, n))) return false;
  return OnTileTop(static_cast<double>(ball.y) + 24.0, ball.ys, TileTop(p, slot));
}

void PaintByBall(form& p, int n, here& ball, int pressed) {
  const int slot = TileSlot(n);
  if (slot < 0) return;
  // Repainting: a painted tile, or any tile of a coloured row; plain balls only.
  if (p.hit[slot] != 0 || p.t != kWhiteRow) {
    for (const auto& e : players) {
      pla = e;
      if (!pla || pla->cont != ball.thrown || ball.heavy != 0) continue;
      ball.combo += 1;
      fw::Gimme(ball.combo, ball.x + 32, ball.y - 8, pla->r, pla->g, pla->b, pla->score);
      p.hit[slot] = pla->cont;
    }
  }
  // Painting: an unpainted tile of a white row, by any ball.
  if (p.hit[slot] == 0 && p.t == kWhiteRow) {
    fw::PlaySFX(11, 1.0f, 1.0f, 0.0f);
    for (const auto& e : players) {
      pla = e;
      if (!pla || pla->cont != ball.thrown) continue;
      ball.combo += 2;
      pla->Floors += 1;
      PaintGlow(p, n, pressed, *pla);
      fw::Gimme(ball.combo * 5, ball.x + 32, ball.y - 8, pla->r, pla->g, pla->b, pla->score);
      p.hit[slot] = pla->cont;
    }
  }
}

void BounceBall(const form& p, int n, here& ball, int& pressed) {
  const int slot = TileSlot(n);
  if (slot < 0) return;
  pressed = 1;
  ball.y = TruncPixel(static_cast<double>(p.y) - 24.0 + static_cast<double>(p.oy[slot]));
  ball.ys = -16.0f;
}

void LandBalls(form& p, int n, int& pressed) {
  for (const auto& e : spheres) {
    sp = e;
    if (!sp || !BallOnTile(p, n, *sp)) continue;
    PaintByBall(p, n, *sp, pressed);  // sees the ball and `pressed` from before its bounce
    BounceBall(p, n, *sp, pressed);
  }
}

}  // namespace game
