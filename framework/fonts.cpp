// The font tables: the faces and pixel sizes of Font slots 1..13 and of the
// sized faces of UseFont, fitted to the real display width.
#include "framework/fonts.h"

#include "framework/tables.h"
#include "platform/graphics.h"

namespace fw {
using namespace platform;

namespace {

enum Scaling { kMain, kSmall, kFixed };
struct FontSlot { int face, base; Scaling scaling; };
// Font slots 1..13.
constexpr FontSlot kFontSlots[] = {
    {1, 24, kMain},  {1, 16, kSmall}, {1, 16, kSmall}, {1, 20, kMain},  {2, 96, kMain},
    {2, 72, kMain},  {2, 32, kMain},  {1, 32, kMain},  {1, 14, kMain},  {3, 112, kFixed},
    {3, 96, kFixed}, {3, 32, kFixed}, {3, 20, kFixed}};
constexpr int kSteps[9] = {8, 12, 18, 24, 32, 40, 52, 64, 96};
constexpr int kSmoothFont = 4;

// Narrow displays get larger type, small text more so.
float Factor(Scaling s, int displayWidth) {
  if (s == kFixed || displayWidth >= 900) return 1.0f;
  if (displayWidth >= 600) return s == kMain ? 1.2f : 1.4f;
  return s == kMain ? 1.5f : 2.0f;
}

int Scaled(int base, Scaling s, int displayWidth) { return int(double(base) * double(Factor(s, displayWidth))); }

std::string FaceFile(int face) {
  if (face == 1) return MainFont + ".ttf";
  if (face == 2) return SubFont + ".ttf";
  return std::string(ThirdFont) + ".ttf";
}

}  // namespace

const char* const ThirdFont = "RobotoCondensed-Bold";

void LoadFonts() {
  for (int slot = 1; slot <= 13; ++slot)
    Font[slot] = LoadImageFont(FaceFile(kFontSlots[slot - 1].face), FontSize(slot, MyScrw), kSmoothFont);
  for (int face = 1; face <= 3; ++face)
    for (int step = 0; step <= 8; ++step)
      Fontb[(face - 1) * 10 + step] = LoadImageFont(FaceFile(face), FontbSize(step, MyScrw), kSmoothFont);
}

int FontSize(int slot, int displayWidth) {
  if (slot < 1 || slot > 13) return 0;
  const FontSlot& f = kFontSlots[slot - 1];
  return Scaled(f.base, f.scaling, displayWidth);
}

int FontbSize(int step, int displayWidth) {
  if (step < 0 || step > 8) return 0;
  return Scaled(kSteps[step], kMain, displayWidth);
}

int UseFont(int face, int step) {
  if (face < 1 || face > 3) face = 1;
  if (step < 0 || step > 8) step = 0;
  SetImageFont(Fontb[(face - 1) * 10 + step]);
  return 0;
}

}  // namespace fw
