// Files/Common/: the three font faces copied from Debian's font packages with their licences,
// and the small white icons (the logos are in logos.cpp, the badge jingle in sounds.cpp).
#include <filesystem>

#include "art.h"
#include "groups.h"
#include "sheet.h"

namespace {

// Font mapping: face -> Debian source file -> shipped name (MainFont = face 1, SubFont = face 2,
// ThirdFont = face 3). Faces 1 and 2 were chosen by measurement among the narrow faces Debian ships
// that have every character the game draws, so that the screens' texts fit their screen, their
// panel and their line spacing (tests/unit/text_fit_test.cpp); face 3 is a condensed bold face.
struct FontFace {
  int face;
  const char* source;
  const char* shipped;
};
const FontFace kFonts[] = {
    {1, "/usr/share/fonts/truetype/routed-gothic/routed-gothic-narrow.ttf", "Common/routed-gothic-narrow.ttf"},
    // OpenType (CFF outlines), shipped under the ".ttf" name the font loader asks for; FreeType reads either.
    {2, "/usr/share/fonts/opentype/yanone-kaffeesatz/YanoneKaffeesatz-Bold.otf", "Common/YanoneKaffeesatz-Bold.ttf"},
    {3, "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf", "Common/RobotoCondensed-Bold.ttf"},
};
// Each package's licence as Debian states it, and the licence texts those name.
const char* const kLicences[][2] = {
    {"/usr/share/doc/fonts-routed-gothic/copyright", "Common/RoutedGothic-LICENSE.txt"},
    {"/usr/share/doc/fonts-yanone-kaffeesatz/copyright", "Common/YanoneKaffeesatz-LICENSE.txt"},
    {"/usr/share/doc/fonts-roboto-unhinted/copyright", "Common/Roboto-LICENSE.txt"},
    {"/usr/share/common-licenses/Apache-2.0", "Common/Apache-2.0.txt"},
};

}  // namespace

void MakeCommon(const Out& out) {
  for (const FontFace& f : kFonts) CopyFileTo(out, f.source, f.shipped);
  for (const auto& l : kLicences) CopyFileTo(out, l[0], l[1]);
}

namespace {

// The 16 x 16 icon cells (white and grey; the game tints them). Frames not drawn stay blank.
void DrawIcon(Canvas& c, int k) {
  const Rgba w = Hex(0xFFFFFF), grey = Hex(0xA0A0A0);
  switch (k) {
    case 0: Fill(c, Star(8, 8, 7.5f, 2.6f, 4), w); break;  // a sparkle
    // Lines are 2 pixels wide on whole-pixel edges, so they stay crisp when drawn at 2x or 3x.
    case 3:  // keyboard key
      Fill(c, Outline(RoundBox(8, 8, 6, 6, 2.5f), 2), w);
      Fill(c, RoundBox(8, 12.5f, 4, 0.5f, 0), grey);
      break;
    case 7: Fill(c, Circle(8, 8, 5), w); break;  // round dot
    case 8:                                      // hat: a d-pad, its up arm marked
      Fill(c, Union(RoundBox(8, 8, 7, 3, 1), RoundBox(8, 8, 3, 7, 1)), w);
      Fill(c, Polygon({8, 2.5f, 10, 5, 6, 5}), grey);
      Fill(c, Circle(8, 8, 1.5f), grey);
      break;
    case 9:  // axis: a stick in its ring, pushed to one side
      Fill(c, Ring(8, 8, 6, 2), w);
      Fill(c, Circle(10.5f, 8, 2.5f), w);
      break;
    case 10: Fill(c, Ring(8, 8, 6, 2), w); break;                                  // joypad button
    case 11: Fill(c, Outline(RoundBox(8, 8, 6, 5, 0.5f), 2), w); break;            // 4:3 screen
    case 12: Fill(c, Outline(RoundBox(8, 8, 7, 4, 0.5f), 2), w); break;            // wide screen
    case 13:                                                                       // a window
      Fill(c, Outline(RoundBox(8, 8, 6, 6, 0.5f), 2), w);
      Fill(c, RoundBox(8, 4, 6, 2, 0), w);
      break;
    case 14:  // full screen: four corners
      for (int i = 0; i < 4; ++i) {
        float sx = i % 2 ? 1.f : -1.f, sy = i / 2 ? 1.f : -1.f;
        Fill(c, Stroke({8 + sx * 6, 8 + sy * 2, 8 + sx * 6, 8 + sy * 6, 8 + sx * 2, 8 + sy * 6}, 1), w);
      }
      break;
    case 18:                                                                              // film strip, every frame
    case 19:                                                                              // film strip, frames left out
      Fill(c, Outline(RoundBox(8, 8, 7, 5, 0.5f), 2), w);
      for (int i = 0; i < 3; ++i) {
        Shape frame = RoundBox(4 + 4 * float(i), 8, 1, 2, 0);
        if (k == 18 || i != 1) Fill(c, frame, w);
      }
      break;
    case 21: Fill(c, Union(RoundBox(10, 8, 6, 3, 0), Circle(5, 8, 3)), w); break;   // slider bar, left
    case 22: Fill(c, Union(RoundBox(6, 8, 6, 3, 0), Circle(11, 8, 3)), w); break;   // slider bar, right
    case 23: Fill(c, RoundBox(8, 8, 3.2f, 7, 1.6f), w); break;                               // slider knob
    case 63:  // the pointer, its tip on the cell's top-left pixel
      Fill(c, Polygon({-0.5f, -0.5f, -0.5f, 14, 3.8f, 10.2f, 6.6f, 15.6f, 9, 14.4f, 6.4f, 9.4f, 11.4f, 9.4f}), Hex(0x202020));
      Fill(c, Polygon({1, 2.2f, 1, 11.2f, 4.1f, 8.4f, 6.9f, 13.6f, 7.4f, 13.3f, 4.8f, 8.1f, 8.5f, 8.1f}), w);
      c.Over(0, 0, Hex(0x202020), 1);  // the hot spot itself, fully solid
      break;
    default:
      if (k >= 24 && k <= 29) {  // audio drivers 1-6: a speaker and that many pips
        Fill(c, Union(RoundBox(2.8f, 8, 1.8f, 2.6f, 0.4f), Polygon({2.8f, 5.4f, 8, 1.8f, 8, 14.2f, 2.8f, 10.6f})), w);
        int n = k - 23;
        for (int i = 0; i < n; ++i) Fill(c, Circle(10.8f + 3.2f * float(i % 2), 3.2f + 4.8f * float(i / 2), 1.3f), w);
      }
  }
}

}  // namespace

void MakeIcons(const Out& out) {
  Sheet s(128, 128, 16, 16);
  for (int k = 0; k < 64; ++k) s.Cell(k, [&](Canvas& c) { DrawIcon(c, k); });
  WritePng(out, "Common/icons.png", s.img);
}
