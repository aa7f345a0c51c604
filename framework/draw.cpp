// Drawing helpers and the per-frame draw budgets. All state lives in the 2D
// layer; the helpers keep none of their own besides the budget counts.
#include "framework/draw.h"

#include "framework/tables.h"
#include "framework/text_utils.h"
#include "platform/graphics.h"

namespace fw {
using namespace platform;

namespace {

// Slow-system mode draws sprites only on the passes that fps presents.
bool SkippedPass() { return Options[7] != 0 && SkipDraw != 0; }

bool KindInRange(int kind) { return kind >= 0 && kind < 20; }

// Takes one image of the kind's budget; false when the budget is used up.
bool Spend(int kind) {
  if (!KindInRange(kind) || DrawCount[kind] >= DrawMax[kind]) return false;
  ++DrawCount[kind];
  return true;
}

// Images carry their handle at the frame centre; this puts the scaled
// frame's top-left corner on (x, y). Rotation is not allowed for.
void DrawAtCorner(int image, int frameOf, int x, int y, int frame, float sx, float sy) {
  double hx = double(x) + double(ImageWidth(frameOf)) * (double(sx) / 2.0);
  double hy = double(y) + double(ImageHeight(frameOf)) * (double(sy) / 2.0);
  DrawImage(image, float(hx), float(hy), frame);
}

int DrawGlowing(int image, int x, int y, int frame, int glow, float glowScale, float glowAlpha) {
  if (SkippedPass()) return 0;
  float sx, sy;
  GetScale(sx, sy);
  float a = GetAlpha();
  int b = GetBlend();
  if (Spend(1)) DrawAtCorner(image, image, x, y, frame, sx, sy);
  SetScale(sx * glowScale, sy * glowScale);
  SetAlpha(a * glowAlpha);
  Blend(3);
  // The glow sits on the main image's point, so it grows about its centre.
  if (Spend(2)) DrawAtCorner(glow != 0 ? glow : image, image, x, y, frame, sx, sy);
  SetScale(sx, sy);
  SetAlpha(a);
  SetBlend(b);
  return 0;
}

}  // namespace

int Text(int x, int y, const std::string& text, int halign, int valign) {
  int w = int(TextWidth(text));
  int h = int(TextHeight(text));
  if (halign == 1) x -= w / 2;
  else if (halign == 2) x -= w;
  if (valign == 1) y -= h / 2;
  else if (valign == 2) y -= h;
  DrawText(text, float(x), float(y));
  return 0;
}

int SetSize(float sx) { return SetSize(sx, sx); }

int SetSize(float sx, float sy) {
  SetScale(sx, sy);
  return 0;
}

int SetRot(float degrees) {
  SetRotation(degrees);
  return 0;
}

int ResetDraw() {
  SetRotation(0);
  SetScale(1, 1);
  SetColor(255, 255, 255);
  SetAlpha(1);
  Blend(1);
  return 0;
}

int Blend(int code) {
  switch (code) {
    case 0: SetBlend(SOLIDBLEND); break;
    case 1: SetBlend(ALPHABLEND); break;
    case 2: SetBlend(SHADEBLEND); break;
    case 3: SetBlend(LIGHTBLEND); break;
    default: break;
  }
  return 0;
}

int SetCol(float r, float g, float b) {
  SetColor(int(LimitF(r, 0, 255)), int(LimitF(g, 0, 255)), int(LimitF(b, 0, 255)));
  return 0;
}

int SetCol(float r, float g, float b, float a) {
  SetCol(r, g, b);
  SetAlpha(LimitF(a, 0, 1));
  return 0;
}

int drawimg(int image, int x, int y, int frame, int kind) {
  if (SkippedPass()) return 0;
  float sx, sy;
  GetScale(sx, sy);
  if (Spend(kind)) DrawAtCorner(image, image, x, y, frame, sx, sy);
  return 0;
}

int GlowImg(int image, int x, int y, int frame, int glow, float glowScale, float glowAlpha) {
  return DrawGlowing(image, x, y, frame, glow, glowScale, glowAlpha);
}

int GlowImage(int image, int x, int y, int frame, int glow, float glowScale, float glowAlpha) {
  return DrawGlowing(image, x, y, frame, glow, glowScale, glowAlpha);
}

int CLS3d(int clear) {
  if (clear == 1) Cls();
  for (int k = 1; k <= 10; ++k) DrawCount[k] = 0;
  return 0;
}

}  // namespace fw
