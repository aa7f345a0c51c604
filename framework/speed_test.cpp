// The engine speed test: steps of 500 more transparent sprites, 8 paced frames
// each, until the measured rate drops to the target - 2; the best count that
// held sets the draw budgets, with slow-system mode as the fallback.
#include "framework/speed_test.h"

#include <string>

#include "framework/draw.h"
#include "framework/frame_service.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "framework/tables.h"
#include "platform/graphics.h"
#include "platform/random.h"

namespace fw {
namespace {

bool running = false;
struct RunningFlag {  // cleared however the test ends (a quit unwinds through it in tests)
  RunningFlag() { running = true; }
  ~RunningFlag() { running = false; }
};

void DrawTestFrame(int sprites, int scale) {
  CLS3d(1);
  ResetDraw();
  SetRot(-45);
  float blue = 50;
  for (int s = 0; s <= JScrh; s += 10) {
    blue += 0.5f;
    SetCol(0, 0, blue);
    platform::DrawRect(-100, 3.0f * s, JScrw + 1800, 30);
  }
  ResetDraw();
  SetSize(1.5f);
  platform::DrawImage(logo, 0.3f * JScrw, 0.3f * JScrh, 0);
  platform::DrawImage(TavruneLogo, 0.7f * JScrw, 0.7f * JScrh, 0);
  SetSize(1);
  // Straight to the drawing layer: no budget and no slow-system gate, and
  // every sprite sets its state anew, as a busy game frame would.
  for (int i = 0; i <= sprites; ++i) {
    int angle = platform::Rand(360, 1);
    SetRot(angle);
    SetCol(0, 0, 0, 0);
    SetSize(scale);
    int y = platform::Rand(JScrh, 1);
    int x = platform::Rand(JScrw, 1);
    platform::DrawImage(CommonIcons, x, y, 0);
  }
}

}  // namespace

bool SpeedTestRunning() { return running; }

int AimFor(int target, int scale) {
  RunningFlag flag;
  DebugMode = 0;
  if (Options[7] == 1) target = 30;
  UseFPS = target;
  DrawMax[1] = 500;
  DrawMax[2] = 500;
  DrawMax[3] = 250;
  int best = 0;
  Debug("Starting Engine Test");
  Debug("Aiming for " + std::to_string(target) + "," + std::to_string(scale));

  for (int n = 500; n <= 20000; n += 500) {
    for (int frame = 0; frame < 8; ++frame) {
      DrawTestFrame(n, scale);
      fps(250, 0, 0);
    }
    int rate = FramesPerSec;
    if (n > 500 && rate >= target - 2) best = n;
    if (n > 500 && rate <= target - 2) break;
  }

  Debug("Test Complete");
  // best is 0 or a multiple of 500, so the fifths are exact.
  DrawMax[1] = best * 2 / 5;
  DrawMax[2] = best * 2 / 5;
  DrawMax[3] = best / 5;
  Debug("");
  Debug("Engine Test Results");
  Debug("");
  Debug("\tMaximum Sprites Allowed for " + std::to_string(target) + " Frames Per Second");
  Debug("\tMain sprites : " + std::to_string(DrawMax[1]));
  Debug("\tGlowy Sprites : " + std::to_string(DrawMax[2]));
  Debug("\tParticles : " + std::to_string(DrawMax[3]));
  Debug("");
  if (DrawMax[1] < 1000) {
    DrawMax[1] = 1000;
    UseFPS = 30;
    Options[7] = 1;
  }
  if (DrawMax[2] < 500) DrawMax[2] = 500;
  if (DrawMax[3] < 250) DrawMax[3] = 250;
  if (UseFPS == 30) Debug("Settings Overwritten, Set to Default Lower Limits at 30fps.");
  Debug("");
  DebugMode = 0;
  return 0;
}

}  // namespace fw
