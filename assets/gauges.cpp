// Files/249/: Sphere.png (the ball), SphereB.png (the soft halo, also cut into burst pieces),
// arc.png (the ring gauge, 100 frames of a draining ring) and bgtiles.png (the backdrop texture).
// All grey or white: the game tints them.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "groups.h"
#include "sheet.h"
#include "sound.h"  // Rng

namespace {

void DrawSphere(Canvas& c) {
  Fill(c, Circle(32, 32, 30), Radial(24, 22, 42, Hex(0xFFFFFF), Hex(0x585858)));
  Fill(c, Intersect(Ring(32, 32, 28, 3), Circle(44, 46, 20)), Hex(0xE0E0E0, 0.6f));  // rim light
  Spot(c, 23, 21, 11, Hex(0xFFFFFF, 0.8f));
  Fill(c, Ellipse(22, 19, 5.5f, 3.8f), Hex(0xFFFFFF));
}

// A soft white disc: nearly full in the middle and fading to nothing at the cell's edge circle.
void DrawHalo(Canvas& c) {
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float dx = float(x) + 0.5f - 32, dy = float(y) + 0.5f - 32;
      float t = std::clamp(1 - (dx * dx + dy * dy) / (32 * 32), 0.f, 1.f);
      c.Over(x, y, Hex(0xFFFFFF), std::pow(t, 1.4f));
    }
}

// Gauge frame k: (100 - k)% of the ring, starting at the top and running clockwise, over a
// faint full track; a soft edge glow makes it read as a neon tube when drawn additively.
void DrawArc(Canvas& c, int k) {
  const float cx = 64, cy = 64, r = 57;
  Fill(c, Ring(cx, cy, r, 4), Hex(0xFFFFFF, 0.14f));
  if (k == 100) return;
  float a0 = -kPi / 2, a1 = a0 + 2 * kPi * float(100 - k) / 100.f;
  Fill(c, ArcBand(cx, cy, r, 8, a0, a1, false), Hex(0xFFFFFF, 0.35f));
  Fill(c, ArcBand(cx, cy, r, 4.5f, a0, a1, false), Hex(0xFFFFFF));
}

// A floor of bevelled hexagonal plates, each a slightly different light grey, with a little grain.
Canvas BackdropTexture() {
  const int n = 512;
  const float R = 36;                          // hexagon corner radius (pointy top)
  const float w = std::sqrt(3.f) * R, h = 1.5f * R;  // column and row spacing
  Canvas c(n, n);
  Rng grain(249);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float px = float(x) + 0.5f, py = float(y) + 0.5f;
      int row0 = int(std::floor(py / h));
      float best = 1e9f, bx = 0, by = 0;
      int bcol = 0, brow = 0;
      for (int row = row0 - 1; row <= row0 + 1; ++row) {
        float off = (row & 1) ? w / 2 : 0;
        int col0 = int(std::floor((px - off) / w));
        for (int col = col0 - 1; col <= col0 + 1; ++col) {
          float hx = float(col) * w + off, hy = float(row) * h;
          float d = (px - hx) * (px - hx) + (py - hy) * (py - hy);
          if (d < best) best = d, bx = px - hx, by = py - hy, bcol = col, brow = row;
        }
      }
      // Distance to the plate's edge (pointy-top hexagon: edge normals at 0, 60 and 120 degrees).
      float e = 0;
      for (float a : {0.f, kPi / 3, 2 * kPi / 3}) e = std::max(e, std::fabs(bx * std::cos(a) + by * std::sin(a)));
      float edge = w / 2 - e;  // 0 on the seam
      uint32_t hash = uint32_t(bcol * 73856093) ^ uint32_t(brow * 19349663);
      hash = (hash ^ (hash >> 13)) * 0x5bd1e995u;
      float base = 0.74f + 0.16f * float((hash >> 8) & 255) / 255.f;
      float v = base;
      if (edge < 5) {  // bevel: lit from the top-left, shadowed bottom-right
        float lx = -bx / std::max(1.f, std::sqrt(bx * bx + by * by)), ly = -by / std::max(1.f, std::sqrt(bx * bx + by * by));
        float facing = (lx * -0.6f + ly * -0.8f);
        v = base - facing * 0.18f * (1 - edge / 5);
      }
      if (edge < 1.2f) v = 0.48f + 0.2f * edge / 1.2f;                     // the seam
      float ring = std::fabs(std::sqrt(bx * bx + by * by) - R * 0.42f);  // an engraved ring per plate
      if (ring < 1.0f) v -= 0.06f * (1 - ring);
      v += (grain.Unit() - 0.5f) * 0.035f;
      v = std::clamp(v, 0.f, 1.f);
      float* p = c.At(x, y);
      p[0] = p[1] = p[2] = v, p[3] = 1;
    }
  return c;
}

}  // namespace

void MakeGauges(const Out& out) {
  Canvas sphere(64, 64), halo(64, 64);
  DrawSphere(sphere);
  DrawHalo(halo);
  WritePng(out, "249/Sphere.png", sphere);
  WritePng(out, "249/SphereB.png", halo);
  Sheet arc(1280, 1280, 128, 128);
  for (int k = 0; k < 100; ++k) arc.Cell(k, [&](Canvas& c) { DrawArc(c, k); });
  WritePng(out, "249/arc.png", arc.img);
  WritePng(out, "249/bgtiles.png", BackdropTexture());
}
