// The title screen's menu button.
#include "framework/menu_button.h"

#include "framework/draw.h"
#include "framework/fonts.h"
#include "framework/scores.h"
#include "platform/graphics.h"

namespace fw {
using namespace platform;

int Button(int x, int y, const std::string& caption, int blink, int selected, int enabled) {
  SetCol(255, 255, 255, 1);
  if (enabled == 0) SetAlpha(0);
  DrawRect(float(x - 2), float(y - 2), 224, 52);
  UseFont(2, 3);
  SetCol(0, 0, 0, 1);
  if (selected == 1) SetCol(180, 120, 0, 1);
  // The remainder keeps the clock's sign, so a wrapped negative clock is lit.
  if (blink == 1 && MMillisecs() % 800 < 400) SetCol(0, 120, 180, 1);
  if (enabled == 0) SetAlpha(0.2f);
  DrawRect(float(x), float(y), 220, 48);
  SetCol(255, 255, 255, 1);
  if (enabled == 0) SetAlpha(0.2f);
  Text(x + 110, y + 24, caption, 1, 1);
  return 0;
}

}  // namespace fw
