// The options panel: a strip that slides down from the top on Tab over any
// screen, with the display settings and "Apply", four players' bindings, the
// audio driver, three volumes and the joypad list.
#include "framework/options_panel.h"

#include <algorithm>
#include <string>

#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame_service.h"
#include "framework/controls.h"
#include "framework/settings.h"
#include "framework/tables.h"
#include "platform/graphics.h"
#include "platform/input.h"

namespace fw {
namespace {

constexpr int kClosed = -300, kOpen = 20, kStep = 32;
static_assert(kClosed + 10 * kStep == kOpen, "ten steps of the slide open the panel");

void Slide() {
  if (OptionScreen == 1 && optin < 0) optin += kStep;
  if (OptionScreen == 0 && optin > kClosed) optin -= kStep;
}

void Backdrop() {
  platform::SetImageFont(Font[2]);
  ResetDraw();
  Blend(2);
  SetCol(40, 40, 40, 0.8f);
  platform::DrawRect(0, 0, JScrw, optin + 300);
  Blend(1);
  SetCol(80, 80, 80, 0.4f);
  platform::DrawRect(0, 0, JScrw, optin + 298);
  SetCol(180, 255, 180, 1);
  platform::DrawRect(0, optin + 298, JScrw, 2);
}

// Right / Up / click 1 steps to the next mode, Left / Down / click 2 to the
// previous one, each wrapping; an empty mode list offers nothing to step to.
void StepMode() {
  if (MostResses < 1) return;
  bool moved = false;
  if (platform::KeyHit(39) || platform::KeyHit(38) || mh1 != 0) {
    Options[4] += 1;
    if (Options[4] > MostResses) Options[4] = 1;
    moved = true;
  }
  if (platform::KeyHit(37) || platform::KeyHit(40) || mh2 != 0) {
    Options[4] -= 1;
    if (Options[4] < 1) Options[4] = MostResses;
    moved = true;
  }
  if (moved) {
    Options[4] = std::clamp(Options[4], 1, MostResses);
    Options[5] = ResolutionW[Options[4]];
    Options[6] = ResolutionH[Options[4]];
  }
}

void SizeText() {
  int h = Options[6];
  if (h < 900) {
    SetCol(255, 180, 80, 1);
    Text(80, optin + 128, "Small (Bit blurry)", 0, 0);
  } else if (h <= 960) {
    SetCol(255, 255, 80, 1);
    Text(80, optin + 128, "Native (Crisp, Clear)", 0, 0);
  } else {
    SetCol(180, 255, 80, 1);
    Text(80, optin + 128, "Bigger! (High-Definition!)", 0, 0);
  }
}

void Apply() {
  SetSize(1);
  SetCol(0, 120, 0, 0.5f);
  int w = static_cast<int>(platform::TextWidth("Apply")) + 4;
  int h = static_cast<int>(platform::TextHeight("Apply")) + 4;
  if (Mousein(18, optin + 258, w, h)) {
    platform::DrawRect(18, optin + 258, w, h);
    // The display change runs the speed test, whose passes come back here;
    // ChangeRes refuses to be entered again meanwhile.
    if (mh1 != 0) {
      mh1 = 0;
      OptionScreen = 0;
      SaveIni();
      ChangeRes();
    }
  }
  SetCol(80, 255, 80, 1);
  Text(20, optin + 260, "Apply", 0, 0);
}

void GraphicsColumn() {
  SetCol(80, 255, 80, 1);
  Text(20, optin + 4, "Graphics", 0, 0);
  OptionButton(1, 20, 30, 13, "Windowed", "Fullscreen", "", "", "", "");
  int overButton = OptionButton(2, 20, 70, 11, "Resolution", "", "", "", "", "");
  if (overButton || Mousein(20, optin + 70, 200, 70)) StepMode();
  SetSize(1);
  Text(20, optin + 108, std::to_string(Options[5]) + "x" + std::to_string(Options[6]), 0, 0);
  SizeText();
  SetCol(80, 255, 80, 1);
  OptionButton(7, 20, 146, 18, "Draw all Frames|Decent System", "Frameskip|Slow System", "", "", "", "");
  Apply();
}

struct Rgb { int r, g, b; };

void PlayerPage(int p) {
  static const Rgb first[4] = {{255, 180, 80}, {80, 255, 80}, {255, 80, 80}, {80, 80, 255}};
  static const Rgb second[4] = {{80, 180, 255}, {255, 80, 80}, {255, 80, 255}, {80, 255, 80}};
  int fx = p <= 2 ? 250 : 650;
  int fy = optin + (p % 2 == 1 ? 10 : 160);
  int base = (p - 1) * 20;
  const Rgb& c1 = first[p - 1];
  const Rgb& c2 = second[p - 1];

  SetCol(255, 255, 80);
  Text(fx + 74, fy - 10, "Player " + std::to_string(p), 1, 1);
  SetCol(c1.r, c1.g, c1.b);
  ControlButton(base + 0, fx + 50, fy);
  SetCol(c2.r, c2.g, c2.b);
  ControlButton(base + 3, fx, fy + 50);
  ControlButton(base + 5, fx + 100, fy + 50);
  ControlButton(base + 8, fx + 50, fy + 50);
  Text(fx + 249, fy + 20, "Jump", 1, 1);
  SetCol(255, 80, 80);
  ControlButton(base + 11, fx + 225, fy + 30);
  SetCol(80, 255, 80);
  ControlButton(base + 10, fx + 190, fy + 60);
  Text(fx + 214, fy + 110, "Throw Ball", 1, 1);
}

int SnapVolume(int v) {
  if (v < 6) return 0;
  if (v > 94) return 100;
  return v;
}

void AudioColumn() {
  int x = JScrw - 280;
  SetCol(80, 255, 80, 1);
  OptionButton(14, x, 20, 24, "AUDIO", "", "", "", "", "");
  SetSize(1);
  SetCol(255, 180, 180, 1);
  Text(x, optin + 50, "Changes require a Restart", 0, 0);
  Options[11] = SnapVolume(OptionSlider(Options[11], x, optin + 70, "Master Volume"));
  Options[12] = SnapVolume(OptionSlider(Options[12], x, optin + 120, "Sounds"));
  Options[13] = SnapVolume(OptionSlider(Options[13], x, optin + 170, "Music"));

  for (int n = 1; n <= StickCount && n <= 4; ++n) {
    int y = optin + 230 + 15 * (n - 1);
    SetCol(80, 255, 80, 1);
    if (platform::JoyDown(0, n - 1)) SetCol(255, 255, 80, 1);
    if (StickOn[n] == 0) platform::SetAlpha(0.2f);
    int w = static_cast<int>(platform::TextWidth(Stick[n]));
    if (Mousein(x, y, w, 14) && mh1 != 0) {
      mh1 = 0;
      StickOn[n] = 1 - StickOn[n];
    }
    Text(x, y, Stick[n], 0, 0);
  }
}

}  // namespace

// While the panel is shown it holds the keys: it reads every key itself, and
// until it has slid shut the screen behind it reads none of them.
int Option() {
  platform::ThroughHold panel;
  mh1 = platform::MouseHit(1);
  mh2 = platform::MouseHit(2);
  Slide();
  platform::HoldKeys(optin > kClosed);
  if (optin <= kClosed) return 0;
  Backdrop();
  DrawCount[1] = 0;
  DrawCount[2] = 0;
  GraphicsColumn();
  if (MouseInput == 0) {
    for (int p = 1; p <= std::min(AvailablePlayers, 4); ++p) PlayerPage(p);
  }
  AudioColumn();
  return 0;
}

}  // namespace fw
