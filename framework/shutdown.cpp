// Finish, the one way the program ends: settings and scores saved first, then
// the farewell screen in a 640 x 480 window until any input.
#include "framework/shutdown.h"

#include "framework/draw.h"
#include "framework/frame_service.h"
#include "framework/controls.h"
#include "framework/score_file.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "framework/tables.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/process.h"

namespace fw {
namespace {

void DrawFarewell() {
  platform::Cls();
  SetCol(0, 0, 80, 1);
  platform::DrawRect(0, 0, 640, 480);
  platform::ChangeDir("../");
  platform::ChangeDir("Common/");
  Blend(1);
  SetCol(255, 255, 255, 1);
  platform::AutoMidHandle(false);
  logo = platform::LoadImage("logo.png", 3);
  TavruneLogo = platform::LoadImage("Tavrune.png", 3);
  platform::SetImageHandle(logo, 0, 0);
  platform::SetImageHandle(TavruneLogo, 0, 0);
  SetSize(0.5f);
  platform::DrawImage(logo, 0, 0, 0);
  platform::DrawImage(TavruneLogo, 384, 224, 0);
  SetSize(1);

  struct Line { int r, g, b; float a; int font, x, y; const char* text; };
  static const Line lines[] = {
      {0, 0, 0, 0.8f, 6, 2, 222, "Thanks for Playing"},
      {0, 0, 0, 0.8f, 7, 52, 276, "Send Feedback!"},
      {255, 255, 255, 1, 6, 0, 220, "Thanks for Playing"},
      {255, 255, 255, 1, 7, 50, 274, "Send Feedback!"},
      {180, 255, 255, 1, 8, 320, 4, "This Game is Free"},
      {180, 255, 255, 1, 9, 270, 44, "I do not ask for money."},
      {180, 255, 255, 1, 9, 270, 64, "I create these games for fun."},
      {180, 255, 255, 1, 9, 270, 84, "All I ask is that players send some feedback."},
      {180, 255, 255, 1, 9, 270, 104, "A comment, an email, a vote."},
      {180, 255, 255, 1, 9, 270, 134, "Do the right thing."},
      {180, 255, 255, 1, 9, 270, 164, "Support Homebrew games by"},
      {180, 255, 255, 1, 9, 270, 184, "saying thanks to their developers."},
  };
  for (const Line& l : lines) {
    SetCol(l.r, l.g, l.b, l.a);
    platform::SetImageFont(Font[l.font]);
    Text(l.x, l.y, l.text, 0, 0);
  }
  platform::Flip(-1);
}

// Any held key or joypad control, either mouse button, Alt+F4 or a quit
// request ends the wait; it sleeps 1 ms per poll.
void WaitForAnyInput() {
  for (;;) {
    if (GetKey() > 0) return;
    if (platform::MouseDown(1) || platform::MouseDown(2)) return;
    if (QuitRequested()) return;
    platform::Delay(1);
  }
}

}  // namespace

int Finish() {
  platform::HoldKeys(false);  // the options panel goes with the display: every key ends the farewell
  platform::ShowMouse();
  SaveIni();
  SaveScores();
  Debug("Closing Up");
  Debug("");
  Debug("Bye!");
  Debug("");
  Debug("Play again, soon!!");
  // One window for the whole run: it is resized, so fonts and images stay valid.
  platform::EndGraphics();
  platform::Graphics(640, 480, 0, 60, 0);
  platform::SetVirtualResolution(640, 480);
  DrawFarewell();
  WaitForAnyInput();
  platform::EndGraphics();
  CloseLog();
  platform::End();
  return 0;
}

}  // namespace fw
