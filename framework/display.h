// Opening the display: the list of offered sizes, the chosen size, full
// screen or window, the virtual screen every drawing and mouse position uses,
// and the reloading of every asset after each opening.
#pragma once

namespace fw {

// The game's asset loader (the game's start-up sets it before the first
// ChangeRes); ChangeRes calls it after LoadCommon on every opening.
extern int (*LoadGame)();

// Expects the working directory in the game's folder, the options filled and
// the log open. Entered again while it runs (Apply during the speed test), it
// returns at once.
int ChangeRes();

// The pieces, for tests.
bool ModeListed(int w, int h);             // 16:10, 16:9 or 4:3 by truncating division
int ListMode(int w, int h);                // adds a size to ResolutionW/H unless listed; picks it
                                           // when it is the size in Options 5 and 6
struct VirtualScreen {
  int w, h;                                // JScrw, JScrh
  int wide;                                // Options[2]
  bool nine, ten;                          // passed the 16:9 / the 16:10 test (each logs a line)
};
VirtualScreen VirtualScreenFor(int realw, int realh);

}  // namespace fw
