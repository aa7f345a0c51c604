// Shared drawing idioms for the sprite groups.
#include "art.h"

#include <cmath>

void Part(Canvas& cv, const Shape& s, const Paint& fill, Rgba rim, float rimWidth) {
  Fill(cv, Grow(s, rimWidth), rim);
  Fill(cv, s, fill);
}

Paint Shaded(float cx, float cy, float r, Rgba c) {
  return Radial(cx - r * 0.35f, cy - r * 0.45f, r * 1.6f, Lit(c, 0.55f), Dark(c, 0.62f));
}

void Eye(Canvas& cv, float x, float y, float r, float lx, float ly, Rgba pupil) {
  Fill(cv, Circle(x, y, r + 0.8f), Hex(0x101018));
  Fill(cv, Circle(x, y, r), Hex(0xFFFFFF));
  float pr = r * 0.55f;
  Fill(cv, Circle(x + lx * (r - pr) * 0.8f, y + ly * (r - pr) * 0.8f, pr), pupil);
  Fill(cv, Circle(x + lx * (r - pr) * 0.8f - pr * 0.35f, y + ly * (r - pr) * 0.8f - pr * 0.4f, pr * 0.35f),
       Hex(0xFFFFFF));
}

void Joint(float ax, float ay, float bx, float by, float l1, float l2, float bend, float& jx, float& jy) {
  float dx = bx - ax, dy = by - ay, d = std::sqrt(dx * dx + dy * dy);
  d = std::fmin(d, l1 + l2 - 0.01f);
  float a = (l1 * l1 - l2 * l2 + d * d) / (2 * d);
  float h = std::sqrt(std::fmax(0.f, l1 * l1 - a * a));
  float ux = dx / (d > 0 ? d : 1), uy = dy / (d > 0 ? d : 1);
  jx = ax + ux * a - uy * h * bend;
  jy = ay + uy * a + ux * h * bend;
}
