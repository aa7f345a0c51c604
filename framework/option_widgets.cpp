// The options panel's widgets, each drawn and handled in one call: a volume
// slider, a control-binding button and a button that steps a setting through
// its labelled states. They keep nothing between passes.
#include <array>
#include <string>

#include "framework/draw.h"
#include "framework/frame_service.h"
#include "framework/controls.h"
#include "framework/options_panel.h"
#include "framework/settings.h"
#include "framework/tables.h"
#include "framework/text_utils.h"
#include "platform/graphics.h"
#include "platform/input.h"

namespace fw {

int OptionSlider(int value, int x, int y, const std::string& label) {
  int old = value;
  SetCol(80, 255, 80);
  SetSize(3.1f, 1.5f);
  drawimg(CommonIcons, x - 2, y, 21, 1);
  drawimg(CommonIcons, x + 48, y, 22, 1);
  SetCol(255, 80, 80);
  SetSize(1, 1.5f);
  drawimg(CommonIcons, x + old - 9, y, 23, 1);
  SetCol(80, 180, 255);
  if (Mousein(x - 2, y - 4, 100, 24) && platform::MouseDown(1)) value = mx - (x - 2);
  SetSize(1);
  Text(x, y + 20, label + " : " + std::to_string(value), 0, 0);
  return value;
}

namespace {

struct ButtonLook {
  int frame;          // icon frame, or -1 when nothing is drawn
  bool centred;       // caption on the button's centre, else on its top-left corner
};

ButtonLook LookOf(int code) {
  if (code == 0 || (code >= 9 && code <= 254)) return {3, true};
  if (code >= 300) {
    int control = code % 50;
    if (control <= 11) return {9, false};
    if (control >= 20 && control <= 29) return {8, false};
    if (control >= 30) return {10, true};
  }
  return {-1, true};
}

}  // namespace

int ControlButton(int index, int x, int y) {
  if (index < 0 || index > 100) return 0;
  int c0 = KeyV[index];
  float h = 0;
  if (Mousein(x, y, 48, 48) && optin >= 0) {
    h = 1;
    int c = GetKey();
    if (c > 8) KeyV[index] = c;
    if (c == 8) KeyV[index] = 0;  // Backspace clears the binding
  }
  if (key(KeyV[index])) h = 1;

  ButtonLook look = LookOf(c0);
  if (look.frame < 0) return 0;
  SetSize(3);
  GlowImg(CommonIcons, x, y, look.frame, CommonIconsF, 1.1f, h);
  SetSize(1);
  std::string caption = c0 == 0 ? "?!" : KeyName(KeyV[index]);
  if (look.centred) {
    Text(x + 24, y + 24, caption, 1, 1);
  } else {
    Text(x, y, caption, 1, 1);
  }
  return 0;
}

int OptionButton(int index, int x, int y, int frame, const std::string& label1, const std::string& label2,
                 const std::string& label3, const std::string& label4, const std::string& label5,
                 const std::string& label6) {
  std::array<std::string, 6> labels{label1, label2, label3, label4, label5, label6};
  if (label1 == "AUDIO") {
    for (size_t k = 0; k < AuxDrivers.size() && k < 6; ++k) labels[k] = "Audio Driver|" + AuxDrivers[k];
  }
  if (index < 0 || index > 99) return 0;
  int v = Options[index];
  int states = 1;
  std::string shown = labels[0];
  for (int k = 2; k <= 6; ++k) {
    if (labels[k - 1].empty()) continue;
    states = k;
    if (v == k - 1) shown = labels[k - 1];
  }

  SetSize(1);
  platform::SetImageFont(Font[2]);
  int top = y + optin;
  float w;
  if (shown.find('|') != std::string::npos) {
    std::string first = SplitText(shown, "|", 1), second = SplitText(shown, "|", 2);
    Text(x + 38, top + 8, first, 0, 1);
    Text(x + 38, top + 24, second, 0, 1);
    w = platform::TextWidth(first);
  } else {
    Text(x + 38, top + 16, shown, 0, 1);
    w = platform::TextWidth(shown);
  }

  SetSize(2);
  int inside = Mousein(x, top, static_cast<int>(w) + 38, 32);
  if (inside) {
    GlowImage(CommonIcons, x, top, frame + v, CommonIconsF, 1.1f, 0.8f);
    if (mh1 != 0 && states >= 2) Options[index] = (v + 1) % states;
  } else {
    drawimg(CommonIcons, x, top, frame + v, 1);
  }
  return inside;
}

}  // namespace fw
