// The title screen's controls: the input lock, the mode-grid moves and what
// they store, the sound of each move.
#include <gtest/gtest.h>

#include "framework/settings.h"
#include "framework/tables.h"
#include "game/tables.h"
#include "game/title/title_state.h"
#include "game_sounds.h"
#include "platform/input.h"
#include "platform/testing/scripted_input.h"

using namespace game;
using platform::testing::ScriptedInput;

namespace {
class TitleInput : public ::testing::Test {
 protected:
  void SetUp() override {
    in = &platform::testing::UseScriptedInput();
    fw::gamespeed = 0.7f;
    fw::GameMode = 1;
    fw::GameFlags = 5;
    fw::GameLevel = 0;
  }
  void TearDown() override { fw::gamespeed = 0.7f; }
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
  gametest::EffectLog sounds;  // sets the default options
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
  // Every move plays effect 5 at rate 1.
  struct Step { std::vector<int> keys; int group, item, cell; bool moved; };
  const Step steps[] = {
      {{Up}, 1, 3, 7, true},      // up from item 0 wraps to 3
      {{Up}, 1, 3, 7, false},     // still held: locked
      {{}, 1, 3, 7, false},       // released: the lock frees
      {{Down}, 1, 0, 4, true},    // down from 3 wraps to 0
      {{}, 1, 0, 4, false},
      {{Left}, 0, 0, 0, true},
      {{}, 0, 0, 0, false},
      {{Left}, 3, 0, 12, true},   // left of group 0 is the players cell
      {{}, 3, 0, 12, false},
      {{Right}, 0, 0, 0, true},   // right of the players cell wraps to group 0
  };
  int n = 0;
  for (const auto& s : steps) {
    sounds.Clear();
    Pass(s.keys);
    EXPECT_EQ(t.menugroup, s.group) << "step " << n;
    EXPECT_EQ(t.menuitem, s.item) << "step " << n;
    EXPECT_EQ(t.menucell, s.cell) << "step " << n;
    EXPECT_EQ(sounds.Played(), s.moved ? gametest::Sounds{5} : gametest::Sounds{}) << "step " << n;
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
  // The rate comes from the count before the move: 0.75 + GameLevel / 6.
  struct Step { int key, level; float rate; };
  const Step steps[] = {{Up, 3, 0.75f}, {Down, 0, 1.25f}, {Down, 1, 0.75f}, {Down, 2, 0.9166667f},
                        {Down, 3, 1.0833334f}, {Up, 2, 1.25f}};
  for (const Step& s : steps) {
    sounds.Clear();
    Pass({s.key});
    EXPECT_EQ(fw::GameLevel, s.level);
    EXPECT_EQ(sounds.Played(), (gametest::Sounds{{5, s.rate}})) << s.level;
    Pass({});
  }
  EXPECT_EQ(t.menuitem, 0);
  EXPECT_EQ(t.menucell, 12);
  // The game speed a game left behind sets the pitch too.
  fw::gamespeed = 0.1f;
  sounds.Clear();
  Pass({Up});
  EXPECT_EQ(sounds.Played(), (gametest::Sounds{{5, 1.0833334f * 0.4f}}));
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
