// The display step's pure rules: the list of offered sizes and the virtual
// screen that a real display size gives.
#include <cstdint>

#include "framework/display.h"
#include "framework/tables.h"

namespace fw {

namespace {
constexpr int kMostListed = 2499;  // slots 1..2499 of ResolutionW/H
}

bool ModeListed(int w, int h) {
  int64_t w64 = w;
  return (w64 * 10) / 16 == h || (w64 * 9) / 16 == h || (w64 * 3) / 4 == h;
}

int ListMode(int w, int h) {
  if (!ModeListed(w, h)) return 0;
  for (int i = 1; i <= MostResses; ++i)
    if (ResolutionW[i] == w && ResolutionH[i] == h) return 0;
  if (MostResses >= kMostListed) return 0;
  ++MostResses;
  ResolutionW[MostResses] = w;
  ResolutionH[MostResses] = h;
  if (w == Options[5] && h == Options[6]) {
    Options[4] = MostResses;
    MyScrw = w;
    MyScrh = h;
  }
  return 0;
}

// The 16:10 test comes last and wins; 1366 x 768 counts as 16:9.
VirtualScreen VirtualScreenFor(int realw, int realh) {
  VirtualScreen v{1280, 960, 0, false, false};
  int64_t w = realw;
  if ((w * 9) / 16 == realh) v = {1600, 900, 1, true, false};
  if ((w * 10) / 16 == realh) v = {1440, 900, 1, v.nine, true};
  return v;
}

}  // namespace fw
