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

Shape Star(float cx, float cy, float outer, float inner, int points, float turn) {
  std::vector<float> v;
  for (int i = 0; i < points * 2; ++i) {
    float a = turn - kPi / 2 + kPi * float(i) / float(points), r = i % 2 ? inner : outer;
    v.insert(v.end(), {cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return Polygon(v);
}

Shape Heart(float cx, float cy, float s) {
  Shape lobes = Union(Circle(cx - s * 0.5f, cy - s * 0.25f, s * 0.55f), Circle(cx + s * 0.5f, cy - s * 0.25f, s * 0.55f));
  return Union(lobes, Grow(Polygon({cx - s * 0.98f, cy - 0.05f * s, cx + s * 0.98f, cy - 0.05f * s, cx, cy + s * 0.95f}), 0.0f));
}

Shape Bolt(float cx, float cy, float s) {
  return Polygon({cx + 0.25f * s, cy - s, cx - 0.55f * s, cy + 0.12f * s, cx - 0.02f * s, cy + 0.12f * s,
                  cx - 0.25f * s, cy + s, cx + 0.55f * s, cy - 0.15f * s, cx + 0.02f * s, cy - 0.15f * s});
}

Shape Arrow(float x0, float y0, float x1, float y1, float width, float head) {
  float dx = x1 - x0, dy = y1 - y0, l = std::sqrt(dx * dx + dy * dy);
  float ux = dx / l, uy = dy / l, bx = x1 - ux * head, by = y1 - uy * head;
  Shape shaft = Capsule(x0, y0, bx, by, width / 2);
  Shape tip = Polygon({x1, y1, bx - uy * head * 0.8f, by + ux * head * 0.8f, bx + uy * head * 0.8f, by - ux * head * 0.8f});
  return Union(shaft, tip);
}
