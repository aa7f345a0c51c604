// The display step: mode list, full screen or window, virtual screen, the
// sentinel "crash.dat" while the display opens and the assets load.
#include "framework/display.h"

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
