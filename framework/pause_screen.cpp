// The pause screen: the game's last frame as a turning, pulsing backdrop under
// 180 translucent copies of the window title, with a Continue / Quit menu.
#include "framework/pause_screen.h"

#include <cmath>

#include "framework/draw.h"
#include "framework/frame_service.h"
#include "framework/controls.h"
#include "framework/shutdown.h"
#include "framework/tables.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/text.h"

namespace fw {
namespace {

constexpr int kEscape = 27, kSpace = 32, kUp = 38, kDown = 40;
constexpr int kTitleSeed = 37171650;

// Waits for Escape to come up, sleeping 1 ms per poll. A quit request made
// meanwhile is served at once.
void WaitEscapeUp() {
  while (platform::KeyDown(kEscape)) {
    if (QuitRequested()) Finish();
    platform::Delay(1);
  }
}

bool AnyPlayer(int slot) {
  for (int p = 1; p <= 4; ++p)
    if (PlayKey(slot, p)) return true;
  return false;
}

void SetPulse(float pulse) {
  SetSize(static_cast<float>(1.5 + 0.5 * platform::Sin(pulse)),
          static_cast<float>(1.5 + 0.5 * platform::Sin(1.3 * pulse)));
}

// Copies first..last of the title; five draws each, in this order.
void TitleCopies(int first, int last, float turn) {
  for (int n = first; n <= last; ++n) {
    SetRot(turn + 2 * n);
    int b = platform::Rand(1, 5) * 50;
    int g = platform::Rand(1, 5) * 50;
    int r = platform::Rand(1, 5) * 50;
    SetCol(r, g, b, 0.4f);
    int y = platform::Rand(0, JScrh);
    int x = platform::Rand(0, JScrw);
    Text(x, y, GameName, 1, 1);
  }
}

}  // namespace

int PauseMe() {
  WaitEscapeUp();
  int backdrop = platform::CreateImage(MyScrw, MyScrh, 1, platform::DYNAMICIMAGE);
  platform::GrabImage(backdrop, 0, 0);

  float turn = 0, pulse = 0;
  int selection = 0;
  bool latch = true;
  int result = 0;
  do {
    CLS3d(1);
    ResetDraw();
    Blend(1);
    pulse += 0.4f;
    SetPulse(pulse);
    turn += 0.1f;
    SetRot(turn);
    platform::SetImageFont(Font[7]);
    platform::DrawImage(backdrop, JScrw / 2, JScrh / 2, 0);

    platform::SeedRnd(kTitleSeed);
    TitleCopies(1, 140, turn);

    SetRot(0);
    SetSize(1);
    SetCol(0, 0, 0, 0.5f);
    platform::DrawRect(0.1f * JScrw, 0.375f * JScrh, JScrw / 6, JScrh / 4);

    bool up = AnyPlayer(0) || platform::KeyDown(kUp);
    bool down = AnyPlayer(8) || platform::KeyDown(kDown);
    if (up && !latch) {
      selection -= 1;
      latch = true;
    }
    if (down && !latch) {
      selection += 1;
      latch = true;
    }
    bool button = AnyPlayer(10) || AnyPlayer(11) || platform::KeyDown(kSpace);
    if (!button && !down && !up) latch = false;
    if (selection < 0) selection = 1;

    int top = static_cast<int>(0.375 * JScrh);
    struct Item { const char* text; int value; int y; };
    const Item items[2] = {{"Continue", 1, top + 60}, {"Quit", 99, top + 120}};
    for (int i = 0; i < 2; ++i) {
      int indent = 0;
      if (i == selection) {
        SetCol(255, 255, 0, 1);
        indent = 20;
        if (button && !latch) {
          latch = true;
          result = items[i].value;
        }
      } else {
        SetCol(255, 255, 255, 1);
      }
      Text(static_cast<int>(0.1 * JScrw + indent + 10), items[i].y, items[i].text, 0, 0);
    }
    if (selection > 1) selection = 0;

    SetPulse(pulse);
    TitleCopies(141, 180, turn);
    fps(UseFPS, 1, 1);
    if (platform::KeyDown(kEscape)) result = selection == 1 ? 99 : 1;
  } while (result == 0);

  platform::SeedRnd(platform::MilliSecs());
  platform::FreeImage(backdrop);  // a screen-sized texture per pause would otherwise pile up
  WaitEscapeUp();
  return result;
}

}  // namespace fw
