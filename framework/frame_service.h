// The end-of-frame service that ends every pass of every screen loop: global
// keys, pause and options panels, pacing to 60 passes a second, the music
// tick, presenting and frame-rate measurement; plus screenshots and the mouse
// rectangle tests that read the position sampled here.
#pragma once
#include <string>

#include "platform/clock.h"

namespace fw {

// rate and flag are accepted and ignored: pacing is always 60 passes a second.
// showPointer 1 draws the mouse pointer. Returns the pause screen's result on a
// pass that opened it (1 Continue, 99 Quit), else 0. Alt+F4 or a quit request
// runs Finish.
int fps(int rate, int flag, int showPointer);

int Mousein(int x, int y, int w, int h);     // 1 when (mx, my) lies strictly inside
int MouseWasin(int x, int y, int w, int h);  // the same on (wx, wy)

int SaveScreenshot();                        // PNG of the back buffer into "Files/"
std::string SFW(const std::string& text);    // drops # ' , ` . \ / : | * ? and "
std::string ScreenshotFileName(const platform::LocalTime& when);
// Removes the temporary files of screenshot saves cut off in an earlier run
// (the shot's name, ".tmp", the id of a process that is gone) from "Files/".
int RemoveStaleScreenshots();

// Alt+F4 held, else a close or quit request of the window system.
bool QuitRequested();

}  // namespace fw
