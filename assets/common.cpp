// Files/Common/: the three font faces copied from Debian's DejaVu packages with their licence,
// the small white icons, the framework's and the maker's logos, and the badge jingle.
#include <filesystem>

#include "groups.h"

namespace {

// Font mapping: face -> Debian source file -> shipped name (MainFont = face 1, SubFont = face 2).
struct FontFace {
  int face;
  const char* source;
  const char* shipped;
};
const FontFace kFonts[] = {
    {1, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "Common/DejaVuSans.ttf"},
    {2, "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf", "Common/DejaVuSansCondensed-Bold.ttf"},
    {3, "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf", "Common/DejaVuSansMono-Bold.ttf"},
};
const char* kFontLicence = "/usr/share/doc/fonts-dejavu-core/copyright";

}  // namespace

void MakeCommon(const Out& out) {
  for (const FontFace& f : kFonts) CopyFileTo(out, f.source, f.shipped);
  CopyFileTo(out, kFontLicence, "Common/DejaVu-LICENSE.txt");
}
