// Canvas painting: shapes by signed distance (coverage = 0.5 - distance gives smooth edges),
// colour helpers, and the blur behind glow twins.
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace {

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
float Len(float x, float y) { return std::sqrt(x * x + y * y); }

// Distance from p to segment a-b.
float SegDist(float px, float py, float ax, float ay, float bx, float by) {
  float dx = bx - ax, dy = by - ay;
  float l2 = dx * dx + dy * dy;
  float t = l2 > 0 ? Clamp01(((px - ax) * dx + (py - ay) * dy) / l2) : 0;
  return Len(px - ax - dx * t, py - ay - dy * t);
}

constexpr float kPi = 3.14159265358979f;

// An empty shape whose box holds the points x0,y0,x1,y1,... grown by `r`.
Shape BoundsOf(const std::vector<float>& v, float r) {
  Shape s;
  s.x0 = s.x1 = v[0];
  s.y0 = s.y1 = v[1];
  for (size_t i = 0; i + 1 < v.size(); i += 2) {
    s.x0 = std::min(s.x0, v[i]), s.x1 = std::max(s.x1, v[i]);
    s.y0 = std::min(s.y0, v[i + 1]), s.y1 = std::max(s.y1, v[i + 1]);
  }
  s.x0 -= r, s.y0 -= r, s.x1 += r, s.y1 += r;
  return s;
}

}  // namespace

Rgba Hex(unsigned rgb, float a) {
  return {float((rgb >> 16) & 255) / 255.f, float((rgb >> 8) & 255) / 255.f, float(rgb & 255) / 255.f, a};
}
Rgba Mix(Rgba x, Rgba y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
Rgba Scale(Rgba c, float k) { return {Clamp01(c.r * k), Clamp01(c.g * k), Clamp01(c.b * k), c.a}; }
Rgba WithAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

Canvas::Canvas(int w_, int h_) : w(w_), h(h_), px(size_t(w_) * h_ * 4, 0.f) {}

void Canvas::Over(int x, int y, Rgba c, float cover) {
  if (x < 0 || y < 0 || x >= w || y >= h || cover <= 0) return;
  float a = Clamp01(c.a * cover);
  float* p = At(x, y);
  float k = 1 - a;
  p[0] = c.r * a + p[0] * k;
  p[1] = c.g * a + p[1] * k;
  p[2] = c.b * a + p[2] * k;
  p[3] = a + p[3] * k;
}

void Canvas::Add(int x, int y, Rgba c, float cover) {
  if (x < 0 || y < 0 || x >= w || y >= h || cover <= 0) return;
  float a = Clamp01(c.a * cover);
  float* p = At(x, y);
  p[0] = std::min(1.f, p[0] + c.r * a);
  p[1] = std::min(1.f, p[1] + c.g * a);
  p[2] = std::min(1.f, p[2] + c.b * a);
  p[3] = std::min(1.f, std::max({p[3] + a * 0.5f, p[0], p[1], p[2]}));
}

Shape Circle(float cx, float cy, float r) {
  return {[=](float x, float y) { return Len(x - cx, y - cy) - r; }, cx - r, cy - r, cx + r, cy + r};
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
  return {[=](float x, float y) {
            float px = (x - cx) / rx, py = (y - cy) / ry;
            float k0 = Len(px, py);
            float k1 = Len(px / rx, py / ry);
            return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(rx, ry);
          },
          cx - rx, cy - ry, cx + rx, cy + ry};
}

Shape Capsule(float ax, float ay, float bx, float by, float r) {
  return {[=](float x, float y) { return SegDist(x, y, ax, ay, bx, by) - r; }, std::min(ax, bx) - r,
          std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r};
}

Shape Capsule2(float ax, float ay, float ra, float bx, float by, float rb) {
  return {[=](float x, float y) {
            float dx = bx - ax, dy = by - ay;
            float l2 = dx * dx + dy * dy;
            float t = l2 > 0 ? Clamp01(((x - ax) * dx + (y - ay) * dy) / l2) : 0;
            return Len(x - ax - dx * t, y - ay - dy * t) - (ra + (rb - ra) * t);
          },
          std::min(ax - ra, bx - rb), std::min(ay - ra, by - rb), std::max(ax + ra, bx + rb),
          std::max(ay + ra, by + rb)};
}

Shape RoundBox(float cx, float cy, float hw, float hh, float round, float angle) {
  float cs = std::cos(angle), sn = std::sin(angle);
  float ext = Len(hw, hh);
  return {[=](float x, float y) {
            float px = (x - cx) * cs + (y - cy) * sn, py = -(x - cx) * sn + (y - cy) * cs;
            float qx = std::abs(px) - (hw - round), qy = std::abs(py) - (hh - round);
            return Len(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - round;
          },
          cx - ext, cy - ext, cx + ext, cy + ext};
}

Shape Polygon(std::vector<float> v) {
  Shape s = BoundsOf(v, 0);
  s.d = [v](float x, float y) {
    size_t n = v.size() / 2;
    float d = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      float xi = v[2 * i], yi = v[2 * i + 1], xj = v[2 * j], yj = v[2 * j + 1];
      d = std::min(d, SegDist(x, y, xi, yi, xj, yj));
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside ? -d : d;
  };
  return s;
}

Shape Stroke(std::vector<float> v, float r, bool closed) {
  Shape s = BoundsOf(v, r);
  s.d = [v, r, closed](float x, float y) {
    size_t n = v.size() / 2;
    float d = 1e9f;
    for (size_t i = 0; i + 1 < n; ++i) d = std::min(d, SegDist(x, y, v[2 * i], v[2 * i + 1], v[2 * i + 2], v[2 * i + 3]));
    if (closed && n > 2) d = std::min(d, SegDist(x, y, v[2 * n - 2], v[2 * n - 1], v[0], v[1]));
    if (n == 1) d = Len(x - v[0], y - v[1]);
    return d - r;
  };
  return s;
}

Shape Ring(float cx, float cy, float r, float width) {
  float o = r + width / 2;
  return {[=](float x, float y) { return std::abs(Len(x - cx, y - cy) - r) - width / 2; }, cx - o, cy - o, cx + o,
          cy + o};
}

Shape ArcBand(float cx, float cy, float r, float width, float a0, float a1, bool roundEnds) {
  float o = r + width / 2;
  float span = a1 - a0;
  return {[=](float x, float y) {
            float dx = x - cx, dy = y - cy, len = Len(dx, dy);
            float band = std::abs(len - r) - width / 2;
            if (span >= 2 * kPi) return band;
            float t = std::atan2(dy, dx) - a0;  // angle past the start, in [0, 2pi)
            while (t < 0) t += 2 * kPi;
            while (t >= 2 * kPi) t -= 2 * kPi;
            if (roundEnds) {
              if (t <= span) return band;
              float e0 = Len(x - cx - r * std::cos(a0), y - cy - r * std::sin(a0));
              float e1 = Len(x - cx - r * std::cos(a1), y - cy - r * std::sin(a1));
              return std::min(e0, e1) - width / 2;
            }
            // Flat ends: distance to the nearer end's radial line, across the arc.
            float inAng = std::min(t, span - t);
            float outAng = std::min(t - span, 2 * kPi - t);
            float edge = t <= span ? -len * std::sin(std::min(inAng, kPi / 2))
                                   : len * std::sin(std::min(outAng, kPi / 2));
            return std::max(band, edge);
          },
          cx - o, cy - o, cx + o, cy + o};
}

Shape Union(Shape a, Shape b) {
  auto da = a.d, db = b.d;
  return {[da, db](float x, float y) { return std::min(da(x, y), db(x, y)); }, std::min(a.x0, b.x0),
          std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Shape Union(std::vector<Shape> all) {
  Shape s = all[0];
  for (size_t i = 1; i < all.size(); ++i) s = Union(s, all[i]);
  return s;
}

Shape Minus(Shape a, Shape b) {
  auto da = a.d, db = b.d;
  return {[da, db](float x, float y) { return std::max(da(x, y), -db(x, y)); }, a.x0, a.y0, a.x1, a.y1};
}

Shape Intersect(Shape a, Shape b) {
  auto da = a.d, db = b.d;
  return {[da, db](float x, float y) { return std::max(da(x, y), db(x, y)); }, std::max(a.x0, b.x0),
          std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Shape Grow(Shape a, float by) {
  auto da = a.d;
  float g = std::max(by, 0.f);
  return {[da, by](float x, float y) { return da(x, y) - by; }, a.x0 - g, a.y0 - g, a.x1 + g, a.y1 + g};
}

Shape Outline(Shape a, float width) {
  auto da = a.d;
  float g = width / 2;
  return {[da, g](float x, float y) { return std::abs(da(x, y)) - g; }, a.x0 - g, a.y0 - g, a.x1 + g, a.y1 + g};
}

Shape Moved(Shape a, float dx, float dy) {
  auto da = a.d;
  return {[da, dx, dy](float x, float y) { return da(x - dx, y - dy); }, a.x0 + dx, a.y0 + dy, a.x1 + dx,
          a.y1 + dy};
}

Paint Solid(Rgba c) {
  return [c](float, float) { return c; };
}

Paint Linear(float x0, float y0, Rgba c0, float x1, float y1, Rgba c1) {
  float dx = x1 - x0, dy = y1 - y0, l2 = dx * dx + dy * dy;
  return [=](float x, float y) { return Mix(c0, c1, Clamp01(((x - x0) * dx + (y - y0) * dy) / l2)); };
}

Paint Radial(float cx, float cy, float r, Rgba inner, Rgba outer) {
  return [=](float x, float y) { return Mix(inner, outer, Clamp01(Len(x - cx, y - cy) / r)); };
}

namespace {

template <class Put>
void Raster(Canvas& c, const Shape& s, Put put) {
  int x0 = std::max(0, int(std::floor(s.x0 - 1))), y0 = std::max(0, int(std::floor(s.y0 - 1)));
  int x1 = std::min(c.w - 1, int(std::ceil(s.x1 + 1))), y1 = std::min(c.h - 1, int(std::ceil(s.y1 + 1)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
      float cover = Clamp01(0.5f - s.d(cx, cy));
      if (cover > 0) put(x, y, cx, cy, cover);
    }
}

}  // namespace

void Fill(Canvas& c, const Shape& s, const Paint& p) {
  Raster(c, s, [&](int x, int y, float cx, float cy, float cover) { c.Over(x, y, p(cx, cy), cover); });
}

void Fill(Canvas& c, const Shape& s, Rgba col) {
  Raster(c, s, [&](int x, int y, float, float, float cover) { c.Over(x, y, col, cover); });
}

void FillAdd(Canvas& c, const Shape& s, Rgba col) {
  Raster(c, s, [&](int x, int y, float, float, float cover) { c.Add(x, y, col, cover); });
}

void Spot(Canvas& c, float cx, float cy, float r, Rgba col) {
  Raster(c, Circle(cx, cy, r), [&](int x, int y, float px, float py, float) {
    float t = Clamp01(1 - Len(px - cx, py - cy) / r);
    c.Add(x, y, col, t * t * (3 - 2 * t));
  });
}

void Paste(Canvas& dst, const Canvas& src, int x, int y, bool flipX) {
  for (int j = 0; j < src.h; ++j)
    for (int i = 0; i < src.w; ++i) {
      int tx = x + i, ty = y + j;
      if (tx < 0 || ty < 0 || tx >= dst.w || ty >= dst.h) continue;
      const float* s = src.At(flipX ? src.w - 1 - i : i, j);
      float* d = dst.At(tx, ty);
      float k = 1 - s[3];
      for (int n = 0; n < 4; ++n) d[n] = s[n] + d[n] * k;
    }
}

namespace {

// One box pass of radius k along rows (dx=1) or columns, zero beyond the edges.
void BoxPass(const Canvas& src, Canvas& dst, int k, bool rows) {
  int len = rows ? src.w : src.h, lines = rows ? src.h : src.w;
  float inv = 1.f / float(2 * k + 1);
  std::vector<float> line(size_t(len + 2 * k) * 4, 0.f);
  for (int l = 0; l < lines; ++l) {
    for (int i = 0; i < len; ++i) {
      const float* p = rows ? src.At(i, l) : src.At(l, i);
      for (int n = 0; n < 4; ++n) line[size_t(i + k) * 4 + n] = p[n];
    }
    float acc[4] = {0, 0, 0, 0};
    for (int i = 0; i < 2 * k + 1; ++i)
      for (int n = 0; n < 4; ++n) acc[n] += line[size_t(i) * 4 + n];
    for (int i = 0; i < len; ++i) {
      float* q = rows ? dst.At(i, l) : dst.At(l, i);
      for (int n = 0; n < 4; ++n) q[n] = acc[n] * inv;
      if (i + 1 < len)
        for (int n = 0; n < 4; ++n) acc[n] += line[size_t(i + 2 * k + 1) * 4 + n] - line[size_t(i) * 4 + n];
    }
  }
}

}  // namespace

Canvas Blur(const Canvas& src, float r) {
  int k = std::max(1, int(std::lround(r)));
  Canvas a = src, b(src.w, src.h);
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(a, b, k, true);
    BoxPass(b, a, k, false);
  }
  for (float& v : a.px) v = std::max(0.f, v);  // running sums may leave tiny negatives
  return a;
}

Canvas GlowTwin(const Canvas& sheet, int cw, int ch, float r, float gain) {
  Canvas out(sheet.w, sheet.h);
  for (int cy = 0; cy + ch <= sheet.h; cy += ch)
    for (int cx = 0; cx + cw <= sheet.w; cx += cw) {
      Canvas cell(cw, ch);
      for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) std::copy_n(sheet.At(cx + x, cy + y), 4, cell.At(x, y));
      Canvas soft = Blur(cell, r);
      for (size_t i = 0; i < soft.px.size(); i += 4) {
        float a = std::min(1.f, soft.px[i + 3] * gain);
        float k = soft.px[i + 3] > 0 ? a / soft.px[i + 3] : 0;
        for (int n = 0; n < 3; ++n) soft.px[i + n] = std::min(a, soft.px[i + n] * k * 1.15f + a * 0.08f);
        soft.px[i + 3] = a;
      }
      Paste(soft, cell, 0, 0);
      Paste(out, soft, cx, cy);
    }
  return out;
}

void Desaturate(Canvas& c) {
  for (size_t i = 0; i < c.px.size(); i += 4) {
    float l = 0.299f * c.px[i] + 0.587f * c.px[i + 1] + 0.114f * c.px[i + 2];
    c.px[i] = c.px[i + 1] = c.px[i + 2] = l;
  }
}

int LowestRow(const Canvas& c, int x0, int y0, int w, int h, float a) {
  for (int y = y0 + h - 1; y >= y0; --y)
    for (int x = x0; x < x0 + w; ++x)
      if (c.At(x, y)[3] > a) return y - y0;
  return -1;
}

int HighestRow(const Canvas& c, int x0, int y0, int w, int h, float a) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (c.At(x, y)[3] > a) return y - y0;
  return -1;
}
