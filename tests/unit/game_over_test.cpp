// The score row (texts, places, colours, the game's total, the players in play
// and the held buttons) and the game-over test with its exit latch, driven
// pass by pass through scripted holds of "Throw Ball" and "Jump".
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "framework/draw.h"
#include "game/passes/passes.h"
#include "game_screen_support.h"
#include "game_sounds.h"
#include "platform/testing/scripted_input.h"

using namespace game;
using gametest::DrawRecord;

namespace {

constexpr int kZ = 90, kX = 88, kA = 65, kS = 83;  // player 1: Z throw, X jump; player 2: A, S

class ScoreAndGameOver : public gametest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    in = &platform::testing::UseScriptedInput();
    for (int& k : fw::KeyV) k = 0;
    fw::KeyV[10] = kZ, fw::KeyV[11] = kX;
    fw::KeyV[30] = kA, fw::KeyV[31] = kS;
    run = PlayRun{};
    Players(1);
  }
  void TearDown() override {
    platform::testing::UseSdlInput();
    fw::score = 0;
    ScreenTest::TearDown();
  }
  void Hold(const std::set<int>& keys) {
    for (int k : {kZ, kX, kA, kS}) keys.count(k) ? in->Press(k) : in->Release(k);
  }
  // Runs passes until the game is left or `limit` game-over passes have run;
  // pass f is the f-th of game over (f < 1: in play), holds(f) the keys held.
  // Returns the game-over pass at whose end exitcode became 1, 0 for none.
  int RunGame(const std::function<std::set<int>(int)>& holds, int limit = 400) {
    for (int f = -5; f <= limit; ++f) {
      for (const auto& p : players) p->dead = f >= 1 ? 1 : 0;
      Hold(holds(f));
      ScoreRow();
      GameOver();
      EXPECT_EQ(run.overtick, f >= 1 ? f + 1 : 0) << "2 on the screen's first pass";
      if (run.exitcode != 0) return f;
    }
    return 0;
  }
  platform::testing::ScriptedInput* in = nullptr;
  gametest::EffectLog sounds;
};

TEST_F(ScoreAndGameOver, ScoresTwelveDigitsOnEvenDivisionsInFixedColours) {
  const int centres[3][4][4] = {
      {{640}, {426, 852}, {320, 640, 960}, {256, 512, 768, 1024}},
      {{720}, {480, 960}, {360, 720, 1080}, {288, 576, 864, 1152}},
      {{800}, {533, 1066}, {400, 800, 1200}, {320, 640, 960, 1280}},
  };
  const int colours[5][3] = {{}, {0, 180, 255}, {255, 0, 0}, {255, 0, 255}, {0, 255, 0}};
  const int scores[4] = {0, 1234, 2147483647, 99};
  const int widths[3] = {1280, 1440, 1600};
  for (int s = 0; s < 3; ++s) {
    Screen(widths[s], 900);
    for (int n = 1; n <= 4; ++n) {
      Players(n);
      for (int c = 1; c <= n; ++c) Player(c)->score = scores[c - 1];
      fw::SetCol(1, 2, 3, 1);
      gfx->Clear();
      ScoreRow();
      const auto texts = Texts();
      ASSERT_EQ(texts.size(), size_t(n));
      for (int c = 1; c <= n; ++c) {
        const DrawRecord& t = texts[c - 1];
        char want[16];
        std::snprintf(want, sizeof want, "%012d", scores[c - 1]);
        EXPECT_EQ(t.text, want);
        EXPECT_EQ(AnchorX(t, 1), centres[s][n - 1][c - 1]) << widths[s] << " " << n << " " << c;
        EXPECT_EQ(static_cast<int>(t.y), 8);
        EXPECT_EQ(std::tuple(t.r, t.g, t.b), std::tuple(colours[c][0], colours[c][1], colours[c][2]));
      }
    }
  }
}

TEST_F(ScoreAndGameOver, TotalCountsEveryPlayerLivingOnlyThoseInPlay) {
  Players(3);
  Player(1)->score = 100;
  Player(2)->score = 20;
  Player(2)->dead = 1;
  Player(3)->score = 3;
  Player(3)->dead = 2;
  ScoreRow();
  EXPECT_EQ(fw::score, 123);
  EXPECT_EQ(run.Living, 1);
  Player(1)->dead = 2;
  ScoreRow();
  EXPECT_EQ(run.Living, 0);
  EXPECT_EQ(Texts().size(), 6u) << "players out of play are still drawn";
}

TEST_F(ScoreAndGameOver, AnyPlayersThrowOrJumpHeldClearsAllReleased) {
  Players(2);
  Player(2)->dead = 1;  // out of play, still counted
  const struct {
    std::set<int> keys;
    int want;
  } cases[] = {{{}, 1}, {{kZ}, 0}, {{kX}, 0}, {{kZ, kX}, 0}, {{kA}, 0}, {{kS}, 0}};
  for (const auto& c : cases) {
    Hold(c.keys);
    ScoreRow();
    EXPECT_EQ(run.AllReleased, c.want) << c.keys.size();
  }
  fw::KeyV[30] = fw::KeyV[31] = 0;  // unbound slots never hold
  Hold({kA, kS});
  ScoreRow();
  EXPECT_EQ(run.AllReleased, 1);
}

TEST_F(ScoreAndGameOver, LeavingNeedsPass119AndAHoldThenARelease) {
  using Keys = std::set<int>;
  const struct {
    const char* what;
    std::function<Keys(int)> holds;
    int leave;
  } cases[] = {
      {"held from before the loss, let go on pass 40", [](int f) { return f < 40 ? Keys{kZ} : Keys{}; }, 119},
      {"held through pass 300", [](int f) { return f <= 300 ? Keys{kX} : Keys{}; }, 301},
      {"one pass, 5", [](int f) { return f == 5 ? Keys{kZ} : Keys{}; }, 119},
      {"one pass, 150", [](int f) { return f == 150 ? Keys{kZ} : Keys{}; }, 151},
      {"one pass, 1", [](int f) { return f == 1 ? Keys{kX} : Keys{}; }, 119},
      {"on pass 119 only", [](int f) { return f == 119 ? Keys{kZ} : Keys{}; }, 120},
      {"pressed and let go before the loss", [](int f) { return f == -2 ? Keys{kZ} : Keys{}; }, 0},
      {"never", [](int) { return Keys{}; }, 0},
      {"never let go", [](int) { return Keys{kZ}; }, 0},
      {"two players", [](int f) {
         Keys k;
         if (f >= 5 && f <= 9) k.insert(kZ);
         if (f >= 100 && f <= 200) k.insert(kS);
         return k;
       }, 201},
  };
  for (const auto& c : cases) {
    run = PlayRun{};
    Players(2);
    sounds.Clear();
    EXPECT_EQ(RunGame(c.holds), c.leave) << c.what;
    EXPECT_EQ(sounds.Played(), gametest::Sounds{23}) << "once, on the first game-over pass: " << c.what;
  }
}

TEST_F(ScoreAndGameOver, LossStartsOnThePassTheLastPlayerLeavesAndIsFinal) {
  Players(2);
  Player(1)->dead = 1;
  ScoreRow();
  GameOver();
  EXPECT_EQ(run.overtick, 0) << "one player still in play";
  EXPECT_TRUE(sounds.Played().empty());
  Player(2)->dead = 2;
  ScoreRow();
  GameOver();
  EXPECT_EQ(run.overtick, 2);
  EXPECT_EQ(run.exitlatch, 1);
  EXPECT_EQ(sounds.Played(), gametest::Sounds{23});
  Player(2)->dead = 0;  // cannot happen in a game; the loss stands all the same
  for (int i = 0; i < 3; ++i) {
    ScoreRow();
    GameOver();
  }
  EXPECT_EQ(run.overtick, 5);
  EXPECT_EQ(sounds.Played(), gametest::Sounds{23});
}

TEST_F(ScoreAndGameOver, HoldInPlayCountsForNothingAndTheCounterStopsAtTheTop) {
  // In play the latch is cleared by a hold, but the loss arms it afresh.
  Hold({kZ});
  ScoreRow();
  GameOver();
  EXPECT_EQ(run.exitlatch, 0);
  EXPECT_EQ(run.exitcode, 0);
  Hold({});
  Player(1)->dead = 1;
  ScoreRow();
  GameOver();
  EXPECT_EQ(run.exitlatch, 1);
  // The counter keeps rising without a bound short of the largest int.
  run.overtick = 2147483647;
  GameOver();
  EXPECT_EQ(run.overtick, 2147483647);
}

}  // namespace
