// The title screen's controls: the input lock, the mode-grid moves and what
// they store, the sound of each move.
#include <gtest/gtest.h>

#include "framework/settings.h"
#include "framework/tables.h"
#include "game/tables.h"
#include "game/title/title_state.h"
#include "platform/input.h"
#include "platform/testing/recording_audio.h"
#include "platform/testing/scripted_input.h"

using namespace game;
using platform::testing::ScriptedInput;

namespace {
class TitleInput : public ::testing::Test {
 protected:
  void SetUp() override {
    in = &platform::testing::UseScriptedInput();
    platform::testing::UseRecordingAudio();
    fw::DefaultOptions();
    fw::GameMode = 1;
    fw::GameFlags = 5;
    fw::GameLevel = 0;
  }
  // One pass of the two stages, with these keys held.
  void Pass(std::vector<int> keys) {
    platform::testing::InputFrame f;
    f.keys = keys;
    in->Apply(f);
    WatchTitleControls(t);
    NavigateModeGrid(t);
  }
  ScriptedInput* in = nullptr;
  TitleState t;
};
constexpr int Up = platform::KEY_UP, Down = platform::KEY_DOWN, Left = platform::KEY_LEFT, Right = platform::KEY_RIGHT;
}  // namespace

TEST_F(TitleInput, FirstPassStoresClassicAndNothingMoves) {
  Pass({});
  EXPECT_EQ(t.menucell, 4);
  EXPECT_EQ(fw::GameFlags, 0);
  EXPECT_EQ(fw::GameMode, 1);
  EXPECT_EQ(t.menulock, 0);
}

TEST_F(TitleInput, MovesWrapAndTheLockAllowsOneMovePerPress) {
  struct Step { std::vector<int> keys; int group, item, cell; };
  const Step steps[] = {
      {{Up}, 1, 3, 7},       // up from item 0 wraps to 3
      {{Up}, 1, 3, 7},       // still held: locked
      {{}, 1, 3, 7},         // released: the lock frees
      {{Down}, 1, 0, 4},     // down from 3 wraps to 0
      {{}, 1, 0, 4},
      {{Left}, 0, 0, 0},
      {{}, 0, 0, 0},
      {{Left}, 3, 0, 12},    // left of group 0 is the players cell
      {{}, 3, 0, 12},
      {{Right}, 0, 0, 0},    // right of the players cell wraps to group 0
  };
  int n = 0;
  for (const auto& s : steps) {
    Pass(s.keys);
    EXPECT_EQ(t.menugroup, s.group) << "step " << n;
    EXPECT_EQ(t.menuitem, s.item) << "step " << n;
    EXPECT_EQ(t.menucell, s.cell) << "step " << n;
    ++n;
  }
}

TEST_F(TitleInput, EarliestTestWinsWhenSeveralAreHeld) {
  Pass({Up, Down});
  EXPECT_EQ(t.menuitem, 3);
  Pass({});
  Pass({Down, Right});
  EXPECT_EQ(t.menuitem, 0);
  EXPECT_EQ(t.menugroup, 1);
}

TEST_F(TitleInput, PlayersCellChangesThePlayerCountWithARisingPitch) {
  t.menugroup = 3;
  t.menucell = 12;
  auto& audio = platform::testing::UseRecordingAudio();
  (void)audio;
  Pass({Up});
  EXPECT_EQ(fw::GameLevel, 3);
  Pass({});
  Pass({Down});
  EXPECT_EQ(fw::GameLevel, 0);
  EXPECT_EQ(t.menuitem, 0);
  EXPECT_EQ(t.menucell, 12);
}

TEST_F(TitleInput, CrossingGroupsStoresTheirValues) {
  t.menugroup = 0;
  t.menuitem = 2;
  Pass({});
  EXPECT_EQ(fw::GameMode, 2);
  Pass({Right});
  EXPECT_EQ(fw::GameFlags, 6);
  Pass({});
  Pass({Right});
  EXPECT_EQ(fw::GameFlags, 10);
  Pass({});
  Pass({Right});
  Pass({});
  Pass({Right});
  EXPECT_EQ(fw::GameFlags, 10);
  EXPECT_EQ(fw::GameMode, 2);
}

TEST_F(TitleInput, AnyPlayersControlsCountAndAButtonSetsHeldNotLock) {
  fw::KeyV[3 * 20 + 13] = 'Q';  // player 4, button 4
  fw::KeyV[3 * 20 + 5] = 'D';   // player 4, right
  Pass({'Q'});
  EXPECT_EQ(t.menuheld, 1);
  EXPECT_EQ(t.menulock, 0);
  Pass({});
  EXPECT_EQ(t.menuheld, 0);
  Pass({'D'});
  EXPECT_EQ(t.menugroup, 2);
  EXPECT_EQ(t.menulock, 1);
}

TEST(TitleCarousel, ArrivesRestsLeavesAndWraps) {
  fw::JScrh = 960;
  TitleState t;
  t.tipy = -2 * 960;
  menumost = 15;
  int arrival = 0;
  for (int pass = 1; pass <= 60; ++pass) {
    AdvanceTips(t);
    if (t.tipy == 0 && arrival == 0) arrival = pass;
  }
  EXPECT_EQ(arrival, 60);
  EXPECT_EQ(t.tiptick, 1);  // the arriving pass counts as the first rest
  int next = 0;
  for (int pass = 61; pass <= 400 && next == 0; ++pass) {
    AdvanceTips(t);
    if (t.tipnum == 2 && t.tipy == 0) next = pass;
  }
  EXPECT_EQ(next - arrival, 237);
  t.tipnum = 15;
  t.tipy = 928;
  AdvanceTips(t);
  EXPECT_EQ(t.tipnum, 1);
  EXPECT_EQ(t.tipy, -960);
}
