// The game-over screen: its gate, the song stop, the shaking banner with its
// 150 draws, the rising prompt, the maxima table, and each player's column
// (corner, slide, box, heading, figure, eight rows, MyBest).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/passes/passes.h"
#include "game/passes/stats.h"
#include "game_screen_support.h"
#include "musicgen/qzvm.h"

using namespace game;
using gametest::DrawRecord;
using gametest::Replay;

namespace {

const char* const kLabels[8] = {"Balls Thrown : ", "Enemy Hit : ", "Enemy Smashed : ", "Enemy Squished : ",
                                "Pickups : ",      "Best Combo : ", "Floor Coloured : ", "Score : "};
constexpr int kRowDrop[8] = {50, 80, 110, 140, 200, 230, 260, 320};  // below the heading

class StatsScreen : public gametest::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    run = PlayRun{};
    gfx->FakeImage("PlatRaw.png", 640, 640);
    platform::AutoMidHandle(true);
    game::gfx = platform::LoadAnimImage("PlatRaw.png", 64, 64, 0, 100);
    for (int& m : mostis) m = 0;
    for (int& b : fw::MyBest) b = 0;
    Players(1, 1);
  }
  void TearDown() override {
    game::gfx = 0;
    ScreenTest::TearDown();
  }
  static void Stats(yer& p, std::initializer_list<int> v) {
    int32_t* f[8] = {&p.BallThrow, &p.BallHit, &p.Kills, &p.Squished, &p.Picks, &p.Combo, &p.Floors, &p.score};
    int i = 0;
    for (int x : v) *f[i++] = x;
  }
  // The eight row texts of one column, in order (the column's texts after "Player").
  std::vector<DrawRecord> Rows(size_t column) const {
    std::vector<DrawRecord> rows;
    size_t seen = 0;
    for (const DrawRecord& r : Texts()) {
      if (r.text == "Player") ++seen;
      else if (seen == column + 1 && rows.size() < 8) rows.push_back(r);
    }
    return rows;
  }
};

TEST_F(StatsScreen, NothingWhileInPlay) {
  QZVM_Playing = 1;
  platform::SeedRnd(99);
  GameOverScreen();
  EXPECT_TRUE(gfx->log.empty());
  EXPECT_EQ(QZVM_Playing, 1) << "the song plays on";
  EXPECT_EQ(platform::RndSeed(), Replay::FromSeed(99).state()) << "no draws";
}

TEST_F(StatsScreen, BannerShakesLessEveryTwelvePassesAndTakes150Draws) {
  const struct {
    int overtick, shake;
  } cases[] = {{2, 9}, {12, 9}, {13, 8}, {108, 1}, {109, 0}, {121, 0}, {132, 0}};
  for (const auto& c : cases) {
    run.overtick = c.overtick;
    QZVM_Playing = 1;
    gfx->Clear();
    platform::SeedRnd(4321);
    Replay r = Replay::FromSeed(4321);
    GameOverScreen();
    EXPECT_EQ(QZVM_Playing, 0);
    const auto banner = Texts("Game Over");
    ASSERT_EQ(banner.size(), 75u);
    // Each copy's jitter, vertical first, lies within the shake; only the
    // right shake replays the whole frame's draws.
    int i = 0;
    for (int reach : {3, 2, 0})
      for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy) {
          const int jy = r.Rand(-c.shake, c.shake);
          const int jx = r.Rand(-c.shake, c.shake);
          EXPECT_EQ(AnchorX(banner[i], 1), 640 + dx + jx) << c.overtick << " copy " << i;
          EXPECT_EQ(AnchorY(banner[i], 1), 480 + dy + jy);
          EXPECT_EQ(banner[i].image, fw::Font[5]);
          ++i;
        }
    EXPECT_EQ(platform::RndSeed(), r.state()) << c.overtick;
  }
}

TEST_F(StatsScreen, PromptRisesNinePixelsAPassAndRestsAt120) {
  const struct {
    int w, h, overtick, y;
  } cases[] = {{1280, 960, 2, 1592}, {1280, 960, 60, 1070}, {1280, 960, 120, 530}, {1280, 960, 500, 530},
               {1600, 900, 2, 1562}, {1440, 900, 60, 1040}, {1440, 900, 121, 500}};
  for (const auto& c : cases) {
    Screen(c.w, c.h);
    run.overtick = c.overtick;
    gfx->Clear();
    GameOverScreen();
    const auto prompt = Texts("Tap to continue");
    ASSERT_EQ(prompt.size(), 1u);
    EXPECT_EQ(AnchorX(prompt[0], 1), c.w / 2);
    EXPECT_EQ(AnchorY(prompt[0], 1), c.y) << c.overtick;
    EXPECT_EQ(prompt[0].image, FontOf(2, 4));
    EXPECT_EQ(prompt[0].r + prompt[0].g + prompt[0].b, 3 * 255);
    EXPECT_FLOAT_EQ(prompt[0].alpha, 1.0f);
  }
}

TEST_F(StatsScreen, ExitCodeAloneOpensTheGate) {
  run.exitcode = 1;  // cannot come without overtick in a game, but the gate reads both
  GameOverScreen();
  EXPECT_EQ(Texts("Game Over").size(), 75u);
}

TEST_F(StatsScreen, MaximaClearedInSlotsOneToTenThenRaised) {
  for (int n = 0; n < 20; ++n) mostis[n] = 1000 + n;
  Players(3, 1);
  Stats(*Player(1), {5, 0, 2, 0, 1, 7, 40, 900});
  Stats(*Player(2), {5, 3, 1, 0, 1, 2, 50, 300});
  Stats(*Player(3), {1, 1, 9, 0, 0, 0, 0, 1000});
  ClearMaxima();
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(mostis[n], 0);
  EXPECT_EQ(mostis[0], 1000);
  EXPECT_EQ(mostis[11], 1011);
  EXPECT_EQ(mostis[19], 1019);
  ScanMaxima();
  const int want[9] = {1000, 5, 3, 9, 0, 1, 7, 50, 1000};
  for (int n = 0; n <= 8; ++n) EXPECT_EQ(mostis[n], want[n]) << n;
  EXPECT_EQ(mostis[9], 0);
  EXPECT_EQ(mostis[10], 0);
  EXPECT_EQ(pla, Player(3));
  // A second game's lower values are its maxima: each frame starts afresh.
  Players(1, 1);
  Stats(*Player(1), {1, 1, 1, 1, 1, 1, 1, 1});
  run.overtick = 200;
  GameOverScreen();
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(mostis[n], 1) << n;
}

TEST_F(StatsScreen, ColumnsRestInTheirCornersWithBoxHeadingAndFigure) {
  const struct {
    int w, h;
    int anchors[4][2];
  } screens[] = {{1280, 960, {{40, 80}, {1240, 80}, {40, 560}, {1240, 560}}},
                 {1440, 900, {{40, 80}, {1400, 80}, {40, 530}, {1400, 530}}},
                 {1600, 900, {{40, 80}, {1560, 80}, {40, 530}, {1560, 530}}}};
  for (const auto& s : screens) {
    Screen(s.w, s.h);
    Players(4, 1);
    run.overtick = 150;
    gfx->Clear();
    GameOverScreen();
    const auto boxes = gfx->Of(DrawRecord::Rect);
    const auto heads = Texts("Player");
    const auto figures = gfx->Of(DrawRecord::Image);
    ASSERT_EQ(boxes.size(), 4u);
    ASSERT_EQ(heads.size(), 4u);
    ASSERT_EQ(figures.size(), 4u);
    for (int c = 1; c <= 4; ++c) {
      const int x = s.anchors[c - 1][0], y = s.anchors[c - 1][1];
      const bool right = c == 2 || c == 4;
      const DrawRecord& box = boxes[c - 1];
      EXPECT_FLOAT_EQ(box.x, right ? x - 298.0f : x - 2.0f) << s.w << " " << c;
      EXPECT_FLOAT_EQ(box.y, y - 12.0f);
      EXPECT_FLOAT_EQ(box.w, 300.0f);
      EXPECT_FLOAT_EQ(box.h, 368.0f);
      EXPECT_EQ(box.r + box.g + box.b, 0);
      EXPECT_FLOAT_EQ(box.alpha, 0.75f);
      const DrawRecord& head = heads[c - 1];
      EXPECT_EQ(AnchorX(head, right ? 2 : 0), x);
      EXPECT_EQ(static_cast<int>(head.y), y);
      EXPECT_EQ(head.image, FontOf(2, 4));
      EXPECT_FLOAT_EQ(head.alpha, 1.0f);
      const DrawRecord& fig = figures[c - 1];
      EXPECT_EQ(fig.image, game::gfx);
      EXPECT_EQ(fig.frame, (c - 1) * 10);
      EXPECT_FLOAT_EQ(fig.cx, (right ? x - 164 : x + 100) + 32.0f);  // top-left beside the heading
      EXPECT_FLOAT_EQ(fig.cy, y - 8 + 32.0f);
      EXPECT_EQ(fig.r + fig.g + fig.b, 3 * 255) << "untinted";
    }
  }
}

TEST_F(StatsScreen, ColumnsSlideInFromTheSides) {
  Players(2, 1);
  for (auto [w, tapt, k] : {std::tuple{1280, 2, 1416}, {1440, 2, 1652}, {1600, 2, 1888}, {1280, 92, 336}}) {
    Screen(w, 900);
    run.overtick = tapt;
    gfx->Clear();
    GameOverScreen();
    const auto heads = Texts("Player");
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(AnchorX(heads[0], 0), 40 - k) << w << " " << tapt;
    EXPECT_EQ(AnchorX(heads[1], 2), w - 40 + k);
  }
}

TEST_F(StatsScreen, RowsLightTheBestsAndKeepMyBest) {
  Players(2, 1);
  Stats(*Player(1), {4, 0, 3, 0, 2, 6, 10, 500});
  Stats(*Player(2), {4, 2, 1, 0, 5, 6, 12, 800});
  fw::MyBest[11] = 9;   // kept: the counts are below it
  fw::MyBest[15] = 5;   // equal to the best: unchanged
  fw::MyBest[1] = 9999; // the score slot follows the score, even down
  run.overtick = 120;
  GameOverScreen();
  const bool white[2][8] = {{true, false, true, true, false, true, false, false},
                            {true, true, false, true, true, true, true, true}};
  const auto heads = Texts("Player");
  for (int c = 1; c <= 2; ++c) {
    const auto rows = Rows(c - 1);
    ASSERT_EQ(rows.size(), 8u);
    const yer& p = *Player(c);
    const int values[8] = {p.BallThrow, p.BallHit, p.Kills, p.Squished, p.Picks, p.Combo, p.Floors, p.score};
    const int align = c == 2 ? 2 : 0;
    for (int k = 0; k < 8; ++k) {
      const DrawRecord& r = rows[k];
      EXPECT_EQ(r.text, kLabels[k] + std::to_string(values[k]));
      EXPECT_EQ(AnchorX(r, align), AnchorX(heads[c - 1], align)) << "same x as the heading";
      EXPECT_EQ(static_cast<int>(r.y), static_cast<int>(heads[c - 1].y) + kRowDrop[k]) << k;
      EXPECT_EQ(r.image, k == 7 ? FontOf(2, 4) : FontOf(2, 3)) << k;
      const auto colour = white[c - 1][k] ? std::tuple(255, 255, 255) : std::tuple(0, 125, 255);
      EXPECT_EQ(std::tuple(r.r, r.g, r.b), colour) << c << " row " << k + 1;
      EXPECT_FLOAT_EQ(r.alpha, 1.0f);
    }
  }
  const int want[31] = {0, 500, 800, 0, 0, 0, 0, 0, 0, 0, 0, 9, 2, 3, 0, 5, 6, 12};
  for (int n = 0; n <= 30; ++n) EXPECT_EQ(fw::MyBest[n], want[n]) << n;
  // Drawn again with the same values, nothing changes; a rising count follows.
  Player(1)->BallHit = 7;
  gfx->Clear();
  GameOverScreen();
  EXPECT_EQ(fw::MyBest[12], 7);
  EXPECT_EQ(Rows(0)[1].r, 255) << "the rising count is the best now";
  EXPECT_EQ(Rows(1)[1].r, 0);
}

TEST_F(StatsScreen, AllZeroStatsAreWhiteForEveryone) {
  Players(3, 1);
  run.overtick = 120;
  GameOverScreen();
  for (size_t c = 0; c < 3; ++c)
    for (const DrawRecord& r : Rows(c)) EXPECT_EQ(r.r + r.g + r.b, 3 * 255) << r.text;
  for (int n = 11; n <= 17; ++n) EXPECT_EQ(fw::MyBest[n], 0);
}

}  // namespace
