// The image toolkit: an RGBA canvas, antialiased shapes as signed distance fields, blur and glow,
// PNG writing. Colours are straight RGBA in 0..1; the canvas stores them premultiplied.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "out.h"

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};
Rgba Hex(unsigned rgb, float a = 1);           // 0xRRGGBB
Rgba Mix(Rgba x, Rgba y, float t);             // straight-colour blend, t in 0..1
Rgba Scale(Rgba c, float k);                   // brighter/darker rgb, same alpha
Rgba WithAlpha(Rgba c, float a);

struct Canvas {
  int w = 0, h = 0;
  std::vector<float> px;  // premultiplied r,g,b,a per pixel, row by row

  Canvas() = default;
  Canvas(int w, int h);
  float* At(int x, int y) { return &px[(size_t(y) * w + x) * 4]; }
  const float* At(int x, int y) const { return &px[(size_t(y) * w + x) * 4]; }
  void Over(int x, int y, Rgba c, float cover);  // paint c over the pixel with coverage 0..1
  void Add(int x, int y, Rgba c, float cover);   // additive (light) paint, clamped to 1
};

// A shape: signed distance in pixels (negative inside) and the box outside which it is empty.
// Pixel (x, y) is sampled at its centre (x + 0.5, y + 0.5).
struct Shape {
  std::function<float(float, float)> d;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
Shape Circle(float cx, float cy, float r);
Shape Ellipse(float cx, float cy, float rx, float ry);
Shape Capsule(float ax, float ay, float bx, float by, float r);  // a segment with round ends
Shape Capsule2(float ax, float ay, float ra, float bx, float by, float rb);  // tapering
Shape RoundBox(float cx, float cy, float hw, float hh, float round, float angle = 0);
Shape Polygon(std::vector<float> xy);  // x0,y0,x1,y1,... in order, either winding
Shape Stroke(std::vector<float> xy, float r, bool closed = false);  // a polyline of capsules
Shape Ring(float cx, float cy, float r, float width);
// Part of a ring from angle a0 to a1 (radians, clockwise on screen from +x), round or flat ends.
Shape ArcBand(float cx, float cy, float r, float width, float a0, float a1, bool roundEnds);
Shape Union(Shape a, Shape b);
Shape Union(std::vector<Shape> all);
Shape Minus(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Grow(Shape a, float by);          // negative shrinks
Shape Outline(Shape a, float width);    // a band of `width` centred on the edge
Shape Moved(Shape a, float dx, float dy);

// Paint for a fill: colour per pixel centre.
using Paint = std::function<Rgba(float, float)>;
Paint Solid(Rgba c);
Paint Linear(float x0, float y0, Rgba c0, float x1, float y1, Rgba c1);
Paint Radial(float cx, float cy, float r, Rgba inner, Rgba outer);

void Fill(Canvas& c, const Shape& s, const Paint& p);
void Fill(Canvas& c, const Shape& s, Rgba col);
void FillAdd(Canvas& c, const Shape& s, Rgba col);  // additive, for highlights and sparks
// A soft light: colour falling off smoothly to nothing at radius r (additive).
void Spot(Canvas& c, float cx, float cy, float r, Rgba col);

// Copy `src` over `dst` with its top-left at (x, y); `flipX` mirrors it.
void Paste(Canvas& dst, const Canvas& src, int x, int y, bool flipX = false);
// Gaussian-like blur (three box passes) of radius about r, within the canvas edges.
Canvas Blur(const Canvas& src, float r);
// The glow twin of a sheet of cw x ch cells: each cell blurred on its own (no bleed between cells),
// brightened by `gain`, and the sharp art laid back on top so the twin covers every painted pixel.
Canvas GlowTwin(const Canvas& sheet, int cw, int ch, float r, float gain);
// Everything to white/grey: keeps luminance, drops hue (for art the game tints).
void Desaturate(Canvas& c);
// Lowest and highest rows holding a pixel with alpha above `a` (-1 if none), inside a rectangle.
int LowestRow(const Canvas& c, int x0, int y0, int w, int h, float a = 0.02f);
int HighestRow(const Canvas& c, int x0, int y0, int w, int h, float a = 0.02f);

// Writes 8-bit RGBA PNG (no time stamp, fixed compression) and records it for the contact sheet.
void WritePng(const Out& out, const std::string& rel, const Canvas& c);
// Writes the contact sheet of every image `out` recorded, on a dark backdrop.
// `zoom` enlarges every image that many times (for looking at details).
void WriteContactSheet(const std::vector<WrittenImage>& images, const std::string& path, int zoom = 1);
