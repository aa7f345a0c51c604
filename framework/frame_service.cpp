// The end-of-frame service fps, one pass in the fixed order every screen loop
// relies on, with its debug overlay and the mouse rectangle tests.
#include "framework/frame_service.h"

#include "framework/draw.h"
#include "framework/options_panel.h"
#include "framework/pause_screen.h"
#include "framework/awards.h"
#include "framework/comments.h"
#include "framework/score_file.h"
#include "framework/settings.h"
#include "framework/shutdown.h"
#include "framework/speed_test.h"
#include "framework/tables.h"
#include "musicgen/qzvm.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/process.h"

namespace fw {
namespace {

using platform::KeyDown;
using platform::KeyHit;

constexpr int kTab = 9, kEscape = 27, kF4 = 115, kF11 = 122, kF12 = 123, kLAlt = 164, kRAlt = 165;

// The frame service's own keys work over the options panel too.
int ServiceKeyHit(int key) {
  platform::ThroughHold service;
  return KeyHit(key);
}

// Milliseconds from `from` to `to` on the wrapping 32-bit clock.
int Since(int from, int to) { return static_cast<int>(static_cast<uint32_t>(to) - static_cast<uint32_t>(from)); }

void DrawOverlay() {
  auto line = [](int y, const std::string& text) { Text(2, y, text, 0, 0); };
  platform::SetImageFont(Font[1]);
  line(2, std::to_string(FramesPerSec));
  platform::SetImageFont(Font[2]);
  line(40, "Collection : " + std::to_string(LastCollect));
  line(60, "Used Memory : " + std::to_string(platform::GCMemAlloced()));
  line(80, "Drawn Images : " + std::to_string(DrawCount[1]) + "/" + std::to_string(DrawMax[1]));
  line(100, "Drawn Glow : " + std::to_string(DrawCount[2]) + "/" + std::to_string(DrawMax[2]));
  line(120, "Drawn Particles : " + std::to_string(DrawCount[3]) + "/" + std::to_string(DrawMax[3]));
  line(150, "Hit F12 to remove this");
}

void DrawPointer() {
  SetSize(1.5f);
  SetCol(255, 255, 255, 1);
  platform::DrawImage(CommonIconsF, platform::VirtualMouseX() + 12, platform::VirtualMouseY() + 12, 63);
}

// Sleeps 1 ms at least once, then until 1000/60 - 2 ms have passed since
// LastFrame. A clock that reads earlier than LastFrame ends the wait.
void Pace() {
  constexpr double bound = 1000.0 / 60 - 2;
  for (;;) {
    platform::Delay(1);
    int waited = Since(LastFrame, MMillisecs());
    if (waited < 0 || waited >= bound) break;
  }
}

void Measure() {
  Frametook = Since(LastFrame, MMillisecs());
  int rate = Frametook > 0 ? 1000 / Frametook : 1000;
  frameavg = (rate + 2 * frameavg) / 3;
  FramesPerSec = frameavg;
  LastFrame = MMillisecs();
}

}  // namespace

bool QuitRequested() {
  platform::ThroughHold service;
  if (KeyDown(kF4) && (KeyDown(kLAlt) || KeyDown(kRAlt))) return true;
  return platform::AppTerminate() != 0;
}

int fps(int rate, int flag, int showPointer) {
  (void)rate;  // pacing is always 60 passes a second, whatever the caller asks
  (void)flag;
  int result = 0;
  DrawScores();

  // While the speed test runs inside a display change, Tab and Escape are
  // taken and dropped, so no panel or pause screen opens inside it.
  bool testing = SpeedTestRunning();
  if (ServiceKeyHit(kTab) && !testing) {
    OptionScreen = 1 - OptionScreen;
    SaveIni();
  }
  if (SkipDraw == 1) LastCollect = platform::GCCollect();

  // Escape is not the frame service's own key: while the options panel holds
  // the keys, it opens no pause screen behind the panel.
  bool presented = Options[7] != 1 || SkipDraw == 0;
  if (presented) {
    if (ServiceKeyHit(kF11)) SaveScreenshot();
    if (KeyDown(kEscape) && InGame == 1 && !testing) {
      // The paused time is not added to GameStart: the game counts its start
      // grace in passes, not milliseconds.
      InGame = 2;
      result = PauseMe();
      InGame = 1;
    }
  }

  Option();

  ResetDraw();
  SetSize(1.5f);
  platform::SetImageFont(Font[1]);
  if (ServiceKeyHit(kF12)) DebugMode = 1 - DebugMode;
  if (DebugMode == 1) DrawOverlay();
  if (showPointer == 1 || OptionScreen == 1) DrawPointer();

  wx = mx;
  wy = my;
  mx = static_cast<int>(platform::VirtualMouseX());
  my = static_cast<int>(platform::VirtualMouseY());

  // The frame drawn so far goes to the GPU now, so a software renderer draws
  // it during the wait and the speed test measures the machine, not the wait.
  platform::FlushGraphics();
  Pace();
  QZVM_Play();
  DrawComments();
  if (presented) platform::Flip(0);
  Measure();
  SkipDraw = 1 - SkipDraw;

  if (QuitRequested()) Finish();
  return result;
}

int Mousein(int x, int y, int w, int h) { return x < mx && mx < x + w && y < my && my < y + h ? 1 : 0; }
int MouseWasin(int x, int y, int w, int h) { return x < wx && wx < x + w && y < wy && wy < y + h ? 1 : 0; }

}  // namespace fw
