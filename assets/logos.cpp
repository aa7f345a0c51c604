// The logos: Files/249/VoltrickLogo.png (the title, drawn additively on black),
// Files/Common/logo.png (the framework's emblem) and Files/Common/Tavrune.png (the maker's mark).
// All neon tubes on transparent ground.
#include <cmath>

#include "art.h"
#include "groups.h"
#include "letters.h"

namespace {

// Colour running across x from `a` to `b`.
Paint Sweep(float x0, float x1, Rgba a, Rgba b) { return Linear(x0, 0, a, x1, 0, b); }

Canvas TitleLogo() {
  Canvas c(900, 280);
  const float cap = 126, slant = 0.18f;
  float w = LetteringWidth("VOLTRICK", cap);
  float x = (900 - w) / 2 - 36, base = 166;
  Neon(c, Lettering("VOLTRICK", x, base, cap, 7.5f, slant), Sweep(x, x + w, Hex(0x40C8FF), Hex(0xFF48F0)), 10, 3.0f);
  // Underline and subtitle.
  Neon(c, {Capsule(x + 10, base + 24, x + w - 6, base + 24, 3)}, Sweep(x, x + w, Hex(0x40C8FF), Hex(0xFF48F0)), 6, 1.2f);
  float sw = LetteringWidth("WILDER CHANCE EVENTS", 34);
  Neon(c, Lettering("WILDER CHANCE EVENTS", (900 - sw) / 2, base + 82, 34, 3.0f, slant * 0.5f), Solid(Hex(0xFFB040)), 5, 1.1f);
  for (float side : {-1.f, 1.f})  // bolts flanking the subtitle
    Neon(c, {Bolt(450 + side * (sw / 2 + 34), base + 64, 22)}, Solid(Hex(0xFFE040)), 6, 2.0f);
  Neon(c, Lettering("2.2", x + w + 18, 78, 40, 3.6f, slant), Solid(Hex(0x80FF80)), 6, 1.4f);
  return c;
}

// The framework's emblem: a hexagon frame around a bolt, circuit traces running out to pads.
Canvas FrameworkLogo() {
  Canvas c(512, 384);
  const float cx = 256, cy = 192, r = 132;
  std::vector<float> hex;
  for (int i = 0; i < 6; ++i) hex.insert(hex.end(), {cx + r * std::cos(kPi / 3 * float(i) + kPi / 6), cy + r * std::sin(kPi / 3 * float(i) + kPi / 6)});
  Neon(c, {Stroke(hex, 7, true)}, Solid(Hex(0x40C8FF)), 10, 2.5f);
  std::vector<Shape> traces;
  for (int i = 0; i < 6; ++i) {
    float a = kPi / 3 * float(i), ex = cx + (r - 6) * std::cos(a) * 0.87f, ey = cy + (r - 6) * std::sin(a) * 0.87f;
    float ox = cx + (r + 44) * std::cos(a), oy = cy + (r + 44) * std::sin(a);
    traces.push_back(Stroke({ex, ey, ox, oy, ox + (std::cos(a) > 0.1f ? 26.f : std::cos(a) < -0.1f ? -26.f : 0.f), oy}, 3));
    traces.push_back(Ring(ox + (std::cos(a) > 0.1f ? 34.f : std::cos(a) < -0.1f ? -34.f : 0.f), oy, 7, 4));
  }
  Neon(c, traces, Solid(Hex(0x60FFB0)), 6, 1.0f);
  Neon(c, {Grow(Bolt(cx, cy, 98), -2)}, Radial(cx, cy - 40, 120, Hex(0xFFF080), Hex(0xFF9030)), 12, 6.0f);
  Neon(c, {Ring(cx, cy, 104, 4)}, Solid(Hex(0xFF50FF, 0.8f)), 8, 1.2f);
  return c;
}

// The maker's mark: a rune stone (a diamond with crossing strokes) above the name.
Canvas MakerLogo() {
  Canvas c(512, 512);
  const float cx = 256, cy = 200;
  Neon(c, {Stroke({cx, cy - 150, cx + 110, cy, cx, cy + 150, cx - 110, cy}, 8, true)}, Solid(Hex(0xB070FF)), 12, 3.0f);
  Neon(c, {Stroke({cx, cy - 100, cx, cy + 100}, 7), Stroke({cx - 48, cy - 60, cx, cy - 20, cx + 48, cy - 60}, 7),
           Stroke({cx - 48, cy + 20, cx, cy + 60, cx + 48, cy + 20}, 7)},
       Solid(Hex(0x50E0FF)), 10, 3.0f);
  float w = LetteringWidth("TAVRUNE", 64);
  Neon(c, Lettering("TAVRUNE", cx - w / 2, 460, 64, 5, 0), Sweep(cx - w / 2, cx + w / 2, Hex(0x50E0FF), Hex(0xB070FF)), 8, 2.0f);
  return c;
}

}  // namespace

void MakeLogos(const Out& out) {
  WritePng(out, "249/VoltrickLogo.png", TitleLogo());
  WritePng(out, "Common/logo.png", FrameworkLogo());
  WritePng(out, "Common/Tavrune.png", MakerLogo());
}
