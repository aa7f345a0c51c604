// The display step: mode list, full screen or window, virtual screen, the
// sentinel "crash.dat" while the display opens and the assets load.
#include "framework/display.h"

#include <cstdint>

#include "framework/comments.h"
#include "framework/common_assets.h"
#include "framework/log.h"
#include "framework/tables.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/text.h"

namespace fw {
using namespace platform;

int (*LoadGame)() = nullptr;

namespace {

constexpr int kMostListed = 2499;  // slots 1..2499 of ResolutionW/H
const char* const kBanner = "-=-=-=-=-=-=-=-=-=-=-=-=-=-";
bool opening = false;               // ChangeRes is running

// Full screen at the deepest colour depth offered for the size; 0 (a window)
// when none is, with a comment on screen. Options[1] stays as asked.
int ChooseDepth() {
  if (Options[1] != 1) return 0;
  for (int depth : {32, 24, 16})
    if (GraphicsModeExists(MyScrw, MyScrh, depth, 0)) return depth;
  AddComment("Can't set to fullscreen in this resolution.", 1);
  return 0;
}

void BuildModeList() {
  MostResses = 0;
  int count = CountGraphicsModes();
  for (int i = 0; i < count; ++i) {
    int w = 0, h = 0, depth = 0, hz = 0;
    GetGraphicsMode(i, w, h, depth, hz);
    ListMode(w, h);
  }
}

}  // namespace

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

int ChangeRes() {
  if (opening) return 0;
  opening = true;
  BuildModeList();
  Options[5] = MyScrw;
  Options[6] = MyScrh;
  Debug("");
  Debug(kBanner);
  Debug("Applying Graphical Settings");
  if (FirstRun == 1) {
    EndGraphics();
    Debug("\tChanged Graphics Mode ingame.");
  }
  Options[3] = 0;
  SetGraphicsDriver(GLDriver2D());
  Debug("\tUsing OpenGL Driver");
  int depth = ChooseDepth();
  Debug("\tResolution : " + Str(MyScrw) + "x" + Str(MyScrh) + "," + Str(depth));
  CloseFile(WriteFile("crash.dat"));
  if (!Graphics(MyScrw, MyScrh, depth, 60, 0)) Debug("\tThe display could not be opened.");
  VirtualScreen v = VirtualScreenFor(MyScrw, MyScrh);
  Options[2] = v.wide;
  JScrw = v.w;
  JScrh = v.h;
  if (v.nine) Debug("\tWidescreen mode!");
  if (v.ten) Debug("\tWidescreen mode B (10:16)!");
  SetVirtualResolution(float(JScrw), float(JScrh));
  LoadCommon();
  if (LoadGame) LoadGame();
  Debug(kBanner);
  DeleteFile("crash.dat");
  opening = false;
  return 0;
}

}  // namespace fw
