// Burst: 256 new particles appended to `particles` column by column, each made
// the current particle `part` while it is filled in. Two draws Rand(-2, 2) per
// particle, the horizontal one first: every later draw of the game depends on
// how many bursts ran before it.
#include "game/burst.h"

#include "game/tables.h"
#include "platform/random.h"

namespace game {

namespace {

// pieceX(i), pieceY(j): the stored position of the piece in column i, row j.
template <class PieceX, class PieceY>
void BurstGrid(PieceX pieceX, PieceY pieceY, int r, int g, int b, int F) {
  for (int i = 0; i <= 15; ++i) {
    for (int j = 0; j <= 15; ++j) {
      part = std::make_shared<icle>();
      icle& p = *part;
      p.img = spherebits;
      p.x = pieceX(i);
      p.y = pieceY(j);
      p.r = r;
      p.g = g;
      p.b = b;
      const float baseX = float((i - 7.5) * F);
      const int drawX = platform::Rand(-2, 2);
      p.xs = float(double(baseX) + drawX);
      const float baseY = float((j - 7.5) * F);
      const int drawY = platform::Rand(-2, 2);
      p.ys = float(double(baseY) + drawY);
      p.frm = 16 * j + i;
      p.s = 2.0f;
      p.alp = 1.0f;
      platform::ListAddLast(particles, part);
    }
  }
}

}  // namespace

void Burst(const std::shared_ptr<here>& at, int r, int g, int b, int F) {
  const int32_t x0 = at->x - 64, y0 = at->y - 64;
  BurstGrid([&](int i) { return float(x0 + 6 * i); }, [&](int j) { return float(y0 + 6 * j); }, r, g, b, F);
}

void Burst(const std::shared_ptr<yer>& at, int r, int g, int b, int F) {
  const double x0 = double(at->x) - 32.0, y0 = double(at->y) - 32.0;
  BurstGrid([&](int i) { return float(x0 + 6 * i); }, [&](int j) { return float(y0 + 6 * j); }, r, g, b, F);
}

}  // namespace game
