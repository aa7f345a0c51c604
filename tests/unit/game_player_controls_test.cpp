// The close of a living player's turn under scripted input: the jump control
// with its latch and hop budget, running and friction, the speed caps, the
// standing frame and the bonus share; and a whole jump through the pass.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/passes/passes.h"
#include "game/passes/player_turn.h"
#include "game_player_support.h"

using namespace game;
using gametest::kKeyJump;
using gametest::kKeyLeft;
using gametest::kKeyRight;
using gametest::kKeyUp;

namespace {
class PlayerControls : public gametest::PlayerTest {
 protected:
  void Hold(std::vector<int> keys) {
    platform::testing::InputFrame f;
    f.keys = std::move(keys);
    input->Apply(f);
  }
  // One pass of the jump control with these keys held; the sounds it played.
  gametest::Sounds Jump(yer& p, std::vector<int> keys) {
    Hold(std::move(keys));
    sounds->Clear();
    p.sy = 5;
    JumpControl(p);
    return sounds->Played();
  }
  void Run(yer& p, std::vector<int> keys) {
    Hold(std::move(keys));
    RunControl(p);
    SpeedLimits(p);
  }
};
yer Runner() {
  yer p;
  p.cont = 1;
  p.spd = 12;
  p.hoptick = 300;
  return p;
}
}  // namespace

TEST_F(PlayerControls, HeldControlJumpsOnceAndEitherControlKeepsTheLatch) {
  yer p = Runner();
  p.floored = 1;
  EXPECT_EQ(Jump(p, {kKeyUp}), (gametest::Sounds{1}));
  EXPECT_EQ(p.sy, -20.0f);
  EXPECT_EQ(p.mudown, 1);
  EXPECT_EQ(p.hoptick, 300.0f);                                        // from a tile: free
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(Jump(p, {kKeyUp}).empty());  // held through a landing
  EXPECT_TRUE(Jump(p, {kKeyUp, kKeyJump}).empty());
  EXPECT_TRUE(Jump(p, {kKeyJump}).empty());
  EXPECT_EQ(p.sy, 5.0f);
  EXPECT_TRUE(Jump(p, {}).empty());  // released: latch clear, no jump this pass
  EXPECT_EQ(p.mudown, 0);
  EXPECT_EQ(Jump(p, {kKeyJump}), (gametest::Sounds{1}));
}

TEST_F(PlayerControls, HopBudgetGivesElevenAirHopsThenNothing) {
  yer p = Runner();
  int hops = 0;
  for (int k = 0; k < 40; ++k) {
    const auto heard = Jump(p, k % 2 ? std::vector<int>{} : std::vector<int>{kKeyUp});
    if (!heard.empty()) {
      EXPECT_EQ(heard, (gametest::Sounds{3}));
      EXPECT_EQ(p.sy, -20.0f);  // replaces the fall, not added to it
      ++hops;
    }
  }
  EXPECT_EQ(hops, 11);
  EXPECT_EQ(p.hoptick, -30.0f);
  // Spent and wingless: a press does nothing at all, not even the latch...
  p.mudown = 0;
  EXPECT_TRUE(Jump(p, {kKeyUp}).empty());
  EXPECT_EQ(p.mudown, 0);
  EXPECT_EQ(p.sy, 5.0f);
  // ...so the still-held control jumps from the tile it lands on.
  p.floored = 1;
  EXPECT_EQ(Jump(p, {kKeyUp}), (gametest::Sounds{1}));
  EXPECT_EQ(p.hoptick, -30.0f);
}

TEST_F(PlayerControls, WingsJumpFreelyInTheAir) {
  yer p = Runner();
  p.hoptick = -30;
  p.wingtick = 5;
  EXPECT_EQ(Jump(p, {kKeyJump}), (gametest::Sounds{3}));
  EXPECT_TRUE(Jump(p, {}).empty());
  EXPECT_EQ(Jump(p, {kKeyUp}), (gametest::Sounds{3}));
  EXPECT_EQ(p.hoptick, -30.0f);
  p.hoptick = 0;
  p.wingtick = 0;
  EXPECT_TRUE(Jump(p, {}).empty());
  EXPECT_EQ(Jump(p, {kKeyUp}), (gametest::Sounds{3}));
  EXPECT_EQ(p.hoptick, -30.0f);  // no wings: the last hop paid
}

TEST_F(PlayerControls, UnboundPlayerNeverJumps) {
  yer p = Runner();
  p.cont = 2;
  p.floored = 1;
  EXPECT_TRUE(Jump(p, {kKeyUp, kKeyJump}).empty());
  EXPECT_EQ(p.mudown, 0);
}

TEST_F(PlayerControls, RunningAcceleratesToTheCapAndFrictionStopsAtZero) {
  yer p = Runner();
  std::vector<float> speeds;
  for (int k = 0; k < 14; ++k) Run(p, {kKeyRight}), speeds.push_back(p.sx);
  EXPECT_EQ(speeds, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 12}));
  EXPECT_EQ(p.show, 14);
  EXPECT_EQ(p.d, 1);
  Run(p, {kKeyRight});
  Run(p, {kKeyRight});
  EXPECT_EQ(p.show, 0);  // 15, then back to 0
  p.show = 5;
  speeds.clear();
  for (int k = 0; k < 8; ++k) Run(p, {}), speeds.push_back(p.sx);
  EXPECT_EQ(speeds, (std::vector<float>{10.5f, 9, 7.5f, 6, 4.5f, 3, 1.5f, 0}));
  EXPECT_EQ(p.show, 0);  // kept while moving, reset on the pass it stops
  p.sx = -1;
  Run(p, {});
  EXPECT_EQ(p.sx, 0.0f);
}

TEST_F(PlayerControls, ReversingAndBothHeld) {
  const struct {
    float sx;
    std::vector<int> keys;
    float want;
    int d, show;
  } rows[] = {
      {-1, {kKeyRight}, 1, 1, 4},          {1, {kKeyLeft}, 0, -1, 0},
      {-2, {kKeyRight}, 0.5f, 1, 4},       {2, {kKeyLeft}, 0, -1, 0},
      {12, {kKeyLeft}, 9.5f, -1, 4},       {-12, {kKeyRight}, -9.5f, 1, 4},
      {5, {kKeyLeft, kKeyRight}, 5, 1, 5}, {0, {kKeyLeft, kKeyRight}, 0, 1, 0},
  };
  for (const auto& row : rows) {
    yer p = Runner();
    p.sx = row.sx;
    p.show = 3;
    Run(p, row.keys);
    EXPECT_EQ(p.sx, row.want) << row.sx;
    EXPECT_EQ(p.d, row.d) << row.sx;
    EXPECT_EQ(p.show, row.show) << row.sx;
  }
  yer p = Runner();  // both held: two steps of the walk counter, each wrapping
  p.sx = 3;
  p.show = 14;
  Run(p, {kKeyLeft, kKeyRight});
  EXPECT_EQ(p.show, 0);
  p.show = 15;
  Run(p, {kKeyLeft, kKeyRight});
  EXPECT_EQ(p.show, 1);
}

TEST_F(PlayerControls, FallCapByGravityAndWings) {
  const struct {
    float gravity, wings, sy, want;
  } rows[] = {
      {0, 0, 40, 16}, {1.5f, 0, 40, 31}, {-0.6f, 0, 40, 9}, {1.5f, 5, 40, 6},
      {0, 0, 16, 16}, {0, 0, -20, -20},  {0, 5, -20, -20},  {-0.6f, 0, 9.5f, 9},
  };
  for (const auto& row : rows) {
    yer p = Runner();
    ExtraGravity = row.gravity;
    p.wingtick = row.wings;
    p.sy = row.sy;
    SpeedLimits(p);
    EXPECT_EQ(p.sy, row.want) << row.gravity << " " << row.wings;
  }
  yer p = Runner();
  p.sx = -13.5f;
  SpeedLimits(p);
  EXPECT_EQ(p.sx, -12.0f);
}

TEST_F(PlayerControls, TurnEndClearsFlagsAndAddsTheChunk) {
  const struct {
    int chunk, score, want;
  } rows[] = {{0, 7, 7},
              {1, 7, 8},
              {250, 7, 257},
              {250, std::numeric_limits<int32_t>::max() - 5, std::numeric_limits<int32_t>::max()}};
  for (const auto& row : rows) {
    yer p;
    p.floored = 1;
    p.shifted = 3.5f;
    p.score = row.score;
    run.bonuschunk = row.chunk;
    EndPlayerTurn(p);
    EXPECT_EQ(p.floored, 0);
    EXPECT_EQ(p.shifted, 0.0f);
    EXPECT_EQ(p.score, row.want);
  }
}

// At normal gravity and step 0.75 a jump from a tile rises 15 px on the next
// pass, 0.675 px less each pass after, and peaks about 174.2 px up 23 passes on.
TEST_F(PlayerControls, JumpArcThroughThePass) {
  auto p = AddPlayer(1, 256, 416);
  p->floored = 1;
  Hold({kKeyJump});
  PlayerStep();
  PlayerPass();
  EXPECT_EQ(p->sy, -20.0f);
  EXPECT_EQ(p->floored, 0);
  EXPECT_EQ(sounds->Played(), (gametest::Sounds{1}));
  float top = p->y;
  int topPass = 0;
  std::vector<float> ys{p->y};
  for (int k = 1; k <= 30; ++k) {
    PlayerPass();
    ys.push_back(p->y);
    if (p->y < top) top = p->y, topPass = k;
  }
  EXPECT_NEAR(ys[0] - ys[1], 15.0, 1e-4);
  EXPECT_NEAR(ys[1] - ys[2], 15.0 - 0.675, 1e-3);
  EXPECT_EQ(topPass, 23);
  EXPECT_NEAR(416 - top, 174.2, 0.05);
  EXPECT_EQ(sounds->Played(), (gametest::Sounds{1}));  // held throughout: one jump
}
