// Files/249/Pickup.png and PickupGlow.png: the ten power-up icons, white and grey so each reads by
// its shape alone (the game puts a halo of the power's colour behind it); and badges.png, the
// sixteen badge medals.
#include <cmath>

#include "art.h"
#include "groups.h"
#include "sheet.h"

namespace {

const Rgba kInk = Hex(0x282828);  // the dark rim around every white shape

Paint White(float y0, float y1) { return Linear(0, y0, Hex(0xFFFFFF), 0, y1, Hex(0xB4B4B4)); }
void Piece(Canvas& c, const Shape& s) { Part(c, s, White(s.y0, s.y1), kInk, 1.6f); }

void DrawPickup(Canvas& c, int kind) {
  switch (kind) {
    case 0:  // Fastforward: two arrowheads
      Piece(c, Grow(Polygon({10, 18, 31, 32, 10, 46}), 2));
      Piece(c, Grow(Polygon({31, 18, 52, 32, 31, 46}), 2));
      break;
    case 1: {  // Slowdown: an hourglass, the sand mostly run through
      Piece(c, RoundBox(32, 13, 15, 3, 1.5f));
      Piece(c, RoundBox(32, 51, 15, 3, 1.5f));
      Shape glass = Grow(Polygon({20, 16, 44, 16, 34, 32, 44, 48, 20, 48, 30, 32}), 1.0f);
      Part(c, glass, Solid(Hex(0xE8E8E8, 0.55f)), kInk, 1.6f);
      Fill(c, Polygon({24, 47, 40, 47, 32, 38}), Hex(0x8C8C8C));
      Fill(c, Polygon({27, 22, 37, 22, 32, 29}), Hex(0x8C8C8C));
      Fill(c, Capsule(32, 29, 32, 44, 0.7f), Hex(0x8C8C8C));
      break;
    }
    case 2: {  // Shield: a kite shield with a star
      Shape sh = Union(RoundBox(32, 22, 17, 10, 4), Polygon({15, 24, 49, 24, 32, 54}));
      Piece(c, Grow(sh, 0.5f));
      Fill(c, Outline(Grow(sh, -4), 1.4f), Hex(0x9A9A9A));
      Fill(c, Star(32, 30, 9, 4, 5), Hex(0x8A8A8A));
      break;
    }
    case 3:  // Extra Hops: three chevrons rising
      for (int i = 0; i < 3; ++i) {
        float y = 46 - 13 * float(i);
        Piece(c, Stroke({16, y + 6, 32, y - 6, 48, y + 6}, 3.6f));
      }
      break;
    case 4: {  // Low Gravity: a balloon floating up on its string
      Fill(c, Stroke({32, 41, 29, 46, 34, 51, 30, 57}, 2.0f), kInk);
      Fill(c, Stroke({32, 41, 29, 46, 34, 51, 30, 57}, 0.9f), Hex(0xD8D8D8));
      Piece(c, Polygon({28, 42, 36, 42, 32, 37}));
      Piece(c, Ellipse(32, 24, 13, 15.5f));
      Fill(c, Ellipse(26.5f, 18, 3.2f, 5.5f), Hex(0xFFFFFF));
      break;
    }
    case 5:  // Balls: three balls in a heap
      for (auto [x, y] : {std::pair{21.f, 42.f}, {43.f, 42.f}, {32.f, 23.f}}) {
        Part(c, Circle(x, y, 10.5f), Radial(x - 3.5f, y - 4, 15, Hex(0xFFFFFF), Hex(0x909090)), kInk, 1.6f);
        Fill(c, Circle(x - 3.5f, y - 3.8f, 2.6f), Hex(0xFFFFFF));
      }
      break;
    case 6: {  // High Gravity: a heavy weight with a ring handle, arrows pressing down
      Fill(c, Ring(32, 19, 6.5f, 6.2f), kInk);
      Fill(c, Ring(32, 19, 6.5f, 3.2f), Hex(0xD0D0D0));
      Piece(c, Grow(Polygon({18, 25, 46, 25, 54, 50, 10, 50}), 2.0f));
      Fill(c, RoundBox(32, 39, 9, 2.2f, 1.1f), Hex(0x808080));
      for (float x : {14.f, 50.f}) Fill(c, Arrow(x, 3, x, 15, 2.4f, 4.5f), Hex(0xE0E0E0));
      break;
    }
    case 7:  // Shrinkage: four arrows closing in on a small square
      Piece(c, RoundBox(32, 32, 6, 6, 1.5f));
      for (int i = 0; i < 4; ++i) {
        float sx = i % 2 ? 1.f : -1.f, sy = i / 2 ? 1.f : -1.f;
        Piece(c, Arrow(32 + sx * 24, 32 + sy * 24, 32 + sx * 12, 32 + sy * 12, 4.2f, 7.5f));
      }
      break;
    case 8:  // extra life: a heart with a plus
      Piece(c, Heart(32, 31, 19));
      Fill(c, Union(RoundBox(32, 29, 7.5f, 2.2f, 1.0f), RoundBox(32, 29, 2.2f, 7.5f, 1.0f)), Hex(0x8A8A8A));
      break;
    case 9:  // Wings: a pair spread around a small ball
      for (int side = -1; side <= 1; side += 2)
        for (int i = 3; i >= 0; --i) {
          float a = -0.55f + 0.38f * float(i), len = 24 - 3.5f * float(i);
          float rx = 32 + float(side) * 5, ry = 34;
          Piece(c, Capsule2(rx, ry, 3.4f, rx + float(side) * len * std::cos(a), ry + len * std::sin(a), 1.8f));
        }
      Part(c, Circle(32, 33, 6.5f), Radial(30, 31, 9, Hex(0xFFFFFF), Hex(0x9A9A9A)), kInk, 1.6f);
      break;
  }
}

// A badge: a coloured medal with a bold white emblem, readable at a quarter of its size.
void DrawBadge(Canvas& c, int m) {
  static const unsigned kColours[16] = {0xFFC030, 0x50B4FF, 0xFF5050, 0x50FF50, 0xFF50FF, 0x40E0D0, 0xFF8030, 0xA070FF,
                                        0xF0F040, 0x30A0FF, 0xFF6090, 0x80FF40, 0xFFA060, 0x70D0FF, 0xE060E0, 0xC0C0C0};
  Rgba col = Hex(kColours[m]);
  Part(c, Circle(32, 32, 28), Radial(24, 22, 40, Lit(col, 0.45f), Dark(col, 0.55f)), Dark(col, 0.25f), 2.0f);
  Fill(c, Ring(32, 32, 23.5f, 2.2f), Lit(col, 0.6f));
  Rgba w = Hex(0xFFFFFF), ink = Dark(col, 0.25f);
  auto emblem = [&](const Shape& s) { Part(c, s, Solid(w), ink, 1.6f); };
  switch (m) {
    case 0: emblem(Star(32, 33, 17, 7.5f, 5)); break;
    case 1: emblem(Grow(Bolt(32, 32, 16), 2.2f)); break;
    case 2: emblem(Heart(32, 32, 14)); break;
    case 3: emblem(Grow(Polygon({14, 40, 16, 20, 24, 30, 32, 16, 40, 30, 48, 20, 50, 40}), 1.5f)); break;  // crown
    case 4: emblem(Polygon({32, 13, 47, 32, 32, 51, 17, 32})); break;                                      // diamond
    case 5: emblem(Union(Ring(32, 32, 13, 5), Circle(32, 32, 4.5f))); break;                                // target
    case 6: emblem(Stroke({18, 33, 28, 43, 47, 22}, 4.5f)); break;                                          // tick
    case 7: emblem(Minus(Circle(32, 32, 16), Circle(40, 27, 13))); break;                                   // moon
    case 8: {                                                                                               // sun
      std::vector<Shape> rays = {Circle(32, 32, 9)};
      for (int i = 0; i < 8; ++i) {
        float a = kPi * float(i) / 4;
        rays.push_back(Capsule(32 + 12 * std::cos(a), 32 + 12 * std::sin(a), 32 + 18 * std::cos(a), 32 + 18 * std::sin(a), 2.4f));
      }
      emblem(Union(rays));
      break;
    }
    case 9: emblem(Union(RoundBox(32, 32, 16, 5.5f, 2), RoundBox(32, 32, 5.5f, 16, 2))); break;  // cross
    case 10: emblem(Arrow(32, 50, 32, 14, 8, 12)); break;
    case 11: emblem(Union({Circle(26, 26, 7.5f), Circle(38, 26, 7.5f), Circle(32, 36, 7.5f), Capsule(32, 38, 34, 50, 2.2f)})); break;
    case 12: emblem(Union({Ellipse(25, 43, 6.5f, 5), Capsule(30.5f, 43, 30.5f, 16, 2.2f), Polygon({29, 14, 44, 21, 44, 27, 29, 21})})); break;  // note
    case 13: emblem(Polygon({32, 14, 47.6f, 23, 47.6f, 41, 32, 50, 16.4f, 41, 16.4f, 23})); break;  // hexagon
    case 14: emblem(Union(Ring(24.5f, 32, 7, 4.5f), Ring(39.5f, 32, 7, 4.5f))); break;               // infinity
    case 15: emblem(Grow(Polygon({32, 15, 49, 47, 15, 47}), 1.5f)); break;                            // triangle
  }
}

}  // namespace

void MakePickups(const Out& out) {
  Sheet s(640, 128, 64, 64);
  for (int k = 0; k < 10; ++k) s.Cell(k, [&](Canvas& c) { DrawPickup(c, k); });
  WritePng(out, "249/Pickup.png", s.img);
  WritePng(out, "249/PickupGlow.png", GlowTwin(s.img, 64, 64, 4.0f, 1.6f));
  Sheet b(256, 256, 64, 64);
  for (int m = 0; m < 16; ++m) b.Cell(m, [&](Canvas& c) { DrawBadge(c, m); });
  WritePng(out, "249/badges.png", b.img);
}
