// The name entry screen: its input locks, its backdrop of diagonal stripes,
// the title, the edited name with its blinking cursor and the end test.
#include "framework/name_entry.h"

#include <string>

#include "framework/draw.h"
#include "framework/frame_service.h"
#include "framework/score_file.h"
#include "framework/scores.h"
#include "framework/shutdown.h"
#include "framework/tables.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"

namespace fw {
using namespace platform;

namespace {
// Polls until Escape, the left button and Enter are all up, resting 1 ms a
// poll; every query takes in the window system's events, so a release is
// seen, and a quit request ends through the shut-down as on every screen.
void WaitForRelease() {
  while (KeyDown(KEY_ESCAPE) || MouseDown(1) || KeyDown(KEY_ENTER)) {
    if (QuitRequested()) Finish();
    Delay(1);
  }
}

void DrawStripes() {
  SetRot(-45);
  double s = 50.0;
  for (int k = 0; 10 * k <= JScrh; ++k) {
    s += 0.5;
    SetCol(float(100.0 - s), 0, float(s));
    DrawRect(-100, float(30 * k), float(JScrw + 1800), 30);
  }
}
}  // namespace

int GetPlayerName() {
  FlushKeys();
  WaitForRelease();
  bool done = false;
  while (!done) {
    Cls();
    DrawStripes();
    ResetDraw();
    int c = GetChar();
    // Only characters a name may hold (never "|" or a control character), and
    // no more of them than a name may hold.
    if (NameChar(c) && MyName.size() < kNameMost) MyName += char(c);
    if (KeyHit(KEY_BACKSPACE) && !MyName.empty()) MyName.pop_back();
    SetCol(0, 255, 0);
    SetImageFont(Font[6]);
    Text(JScrw / 2, JScrh / 2 - 100, "Enter Your Name", 1, 1);
    SetImageFont(Font[5]);
    std::string cursor = MMillisecs() % 600 < 300 ? "_" : " ";
    Text(JScrw / 2 - int(TextWidth(MyName)) / 2, JScrh / 2, MyName + cursor, 0, 1);
    if (KeyHit(KEY_ENTER)) done = true;
    if (MouseDown(1)) done = true;
    if (KeyDown(KEY_ESCAPE)) done = true;
    fps(UseFPS, 0, 1);
  }
  SeedRnd(MilliSecs());
  WaitForRelease();
  return 0;
}

}  // namespace fw
