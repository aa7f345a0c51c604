// The options panel over the title screen: the arrows that step the display
// mode in the panel never also move the mode grid behind it.
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "framework/tables.h"
#include "game/title/title_loop.h"
#include "game/title/title_state.h"
#include "platform/input.h"

using namespace fwtest;

namespace {
class TitlePanel : public FrameTest {};
}  // namespace

TEST_F(TitlePanel, ArrowsStepTheModeNotTheGrid) {
  fw::MostResses = 4;
  for (int i = 1; i <= 4; ++i) fw::ResolutionW[i] = 600 + 100 * i, fw::ResolutionH[i] = 500 + 100 * i;
  fw::Options[4] = 1;
  game::TitleState t;
  game::TitleEntry(t);
  auto pass = [&](int key) {
    if (key) input->Press(key);
    game::TitlePass(t);
    if (key) input->Release(key);
    game::TitlePass(t);  // released: the grid's input lock frees
  };
  gfx.mouseX = 40, gfx.mouseY = 130;  // where the open panel shows the display mode
  pass(platform::KEY_TAB);
  while (fw::optin < 20) game::TitlePass(t);
  const int group = t.menugroup, item = t.menuitem;
  struct Step {
    int key, mode;
  };
  const Step steps[] = {{platform::KEY_RIGHT, 2},
                        {platform::KEY_RIGHT, 3},
                        {platform::KEY_LEFT, 2},
                        {platform::KEY_UP, 3},
                        {platform::KEY_DOWN, 2}};
  for (const Step& s : steps) {
    pass(s.key);
    EXPECT_EQ(fw::Options[4], s.mode) << s.key;
    EXPECT_EQ(t.menugroup, group) << s.key;
    EXPECT_EQ(t.menuitem, item) << s.key;
  }
  pass(platform::KEY_TAB);
  while (fw::optin > -300) game::TitlePass(t);
  pass(platform::KEY_RIGHT);  // the panel gone, the arrow reaches the grid again
  EXPECT_EQ(t.menugroup, (group + 1) % 4);
  EXPECT_EQ(fw::Options[4], 2);
}
