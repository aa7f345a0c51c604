// The stroke alphabet: each glyph is polylines on a grid 6 units tall (y down, baseline at 6).
#include "letters.h"

#include <cmath>
#include <map>

#include "art.h"

namespace {

using Line = std::vector<float>;
struct Glyph {
  float w;
  std::vector<Line> lines;
};

// Points along an elliptic arc; angles in degrees, 0 = right, 90 = down.
Line ArcPts(float cx, float cy, float rx, float ry, float a0, float a1, Line head = {}, Line tail = {}) {
  Line l = head;
  int steps = std::max(4, int(std::fabs(a1 - a0) / 10));
  for (int i = 0; i <= steps; ++i) {
    float a = (a0 + (a1 - a0) * float(i) / float(steps)) * kPi / 180;
    l.insert(l.end(), {cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  l.insert(l.end(), tail.begin(), tail.end());
  return l;
}

const std::map<char, Glyph>& Glyphs() {
  static const std::map<char, Glyph> g = {
      {'A', {4, {{0, 6, 2, 0, 4, 6}, {0.7f, 4, 3.3f, 4}}}},
      {'C', {4, {ArcPts(2.2f, 3, 2.2f, 3, -45, -315)}}},
      {'D', {3.8f, {ArcPts(1.6f, 3, 2.2f, 3, -90, 90, {0, 0}, {0, 6, 0, 0})}}},
      {'E', {3.2f, {{3.2f, 0, 0, 0, 0, 6, 3.2f, 6}, {0, 3, 2.5f, 3}}}},
      {'H', {3.6f, {{0, 0, 0, 6}, {3.6f, 0, 3.6f, 6}, {0, 3, 3.6f, 3}}}},
      {'I', {0, {{0, 0, 0, 6}}}},
      {'K', {3.5f, {{0, 0, 0, 6}, {3.4f, 0, 0, 3.8f}, {1.3f, 2.7f, 3.5f, 6}}}},
      {'L', {3.1f, {{0, 0, 0, 6, 3.1f, 6}}}},
      {'N', {3.6f, {{0, 6, 0, 0, 3.6f, 6, 3.6f, 0}}}},
      {'O', {4.2f, {ArcPts(2.1f, 3, 2.1f, 3, 0, 360)}}},
      {'R', {3.5f, {ArcPts(1.9f, 1.6f, 1.6f, 1.6f, -90, 90, {0, 6, 0, 0}, {0, 3.2f}), {1.7f, 3.2f, 3.5f, 6}}}},
      {'S', {3.5f, {ArcPts(1.75f, 1.5f, 1.75f, 1.5f, -15, -270, {}, {}), ArcPts(1.75f, 4.5f, 1.75f, 1.5f, -90, 165)}}},
      {'T', {4, {{0, 0, 4, 0}, {2, 0, 2, 6}}}},
      {'U', {3.6f, {ArcPts(1.8f, 4.2f, 1.8f, 1.8f, 180, 0, {0, 0}, {3.6f, 0})}}},
      {'V', {4, {{0, 0, 2, 6, 4, 0}}}},
      {'W', {5, {{0, 0, 1.2f, 6, 2.5f, 1.8f, 3.8f, 6, 5, 0}}}},
      {'2', {3.5f, {ArcPts(1.75f, 1.75f, 1.75f, 1.75f, -170, 25, {}, {0, 6, 3.5f, 6})}}},
      {'.', {0, {{0, 6}}}},
  };
  return g;
}

constexpr float kGap = 1.5f, kSpace = 2.6f;

// Pairs that sit too far apart with plain spacing (open corners facing each other).
float Kern(char a, char b) {
  if ((a == 'L' && (b == 'T' || b == 'V' || b == 'W')) || (a == 'T' && b == 'A') || (a == 'A' && b == 'T')) return -1.3f;
  if ((a == 'A' && (b == 'V' || b == 'W')) || ((a == 'V' || a == 'W') && b == 'A')) return -0.9f;
  return 0;
}

}  // namespace

float LetteringWidth(const std::string& text, float cap) {
  float u = cap / 6, w = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    auto it = Glyphs().find(text[i]);
    w += (it == Glyphs().end() ? kSpace : it->second.w + kGap) * u;
    if (i + 1 < text.size()) w += Kern(text[i], text[i + 1]) * u;
  }
  return w - kGap * u;
}

std::vector<Shape> Lettering(const std::string& text, float x, float y, float cap, float tube, float slant) {
  std::vector<Shape> out;
  float u = cap / 6;
  for (size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (i > 0) x += Kern(text[i - 1], ch) * u;
    auto it = Glyphs().find(ch);
    if (it == Glyphs().end()) {
      x += kSpace * u;
      continue;
    }
    for (const Line& l : it->second.lines) {
      Line p;
      for (size_t i = 0; i + 1 < l.size(); i += 2) {
        float py = y - cap + l[i + 1] * u;
        p.insert(p.end(), {x + l[i] * u + (y - py) * slant, py});
      }
      out.push_back(Stroke(p, tube));
    }
    x += (it->second.w + kGap) * u;
  }
  return out;
}

void Neon(Canvas& c, const std::vector<Shape>& tubes, const Paint& colour, float halo, float coreShrink) {
  Canvas mask(c.w, c.h);
  for (const Shape& s : tubes) Fill(mask, s, colour);
  Canvas glow = Blur(mask, halo);
  for (size_t i = 0; i < glow.px.size(); ++i) glow.px[i] = std::min(1.f, glow.px[i] * 1.6f);
  Paste(c, glow, 0, 0);
  Paste(c, mask, 0, 0);
  for (const Shape& s : tubes) Fill(c, Grow(s, -coreShrink), [&](float x, float y) { return Lit(colour(x, y), 0.75f); });
}
