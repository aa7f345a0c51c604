// Score awards and their pop-ups: the times-ten rule, 120 draws rising and
// fading, then removal; drawing order and colour clamping.
#include <gtest/gtest.h>

#include "framework/awards.h"
#include "framework/tables.h"
#include "framework_test_folder.h"
#include "platform/graphics.h"
#include "platform/testing/recording_graphics.h"

using namespace fw;
using platform::testing::DrawRecord;

namespace {
class Awards : public ::testing::Test {
 protected:
  void SetUp() override {
    g = &platform::testing::UseRecordingGraphics();
    ASSERT_EQ(platform::Graphics(1280, 960), 1);
    platform::SetVirtualResolution(1280, 960);
    Font[3] = platform::LoadImageFont("Main.ttf", 16);  // a stand-in: 8 px a character, 16 high
    ASSERT_NE(Font[3], 0);
    slotime = hitime = 0;
    platform::ClearList(scoreget);
  }
  void TearDown() override {
    slotime = hitime = 0;
    platform::ClearList(scoreget);
    sc.reset();
    platform::testing::UseRealGraphics();
  }
  platform::testing::RecordingGraphics* g = nullptr;
  fwtest::TempDataFolder folder{"awards"};  // font files resolve inside its "Files/"
};
}  // namespace

TEST_F(Awards, PowerUpsMultiplyByTen) {
  struct Case {
    int slo, hi, points, want;
  } cases[] = {{0, 0, 25, 25}, {1, 0, 25, 250}, {0, 600, 25, 250}, {5, 5, 25, 250},
               {-1, 0, 25, 25}, {0, 0, 0, 0},     {1, 0, -5, -50}};
  for (auto& c : cases) {
    slotime = c.slo;
    hitime = c.hi;
    int32_t score = 1000;
    EXPECT_EQ(Gimme(c.points, 10, 20, 1, 2, 3, score), 0);
    EXPECT_EQ(score, 1000 + c.want);
    ASSERT_TRUE(sc);
    EXPECT_EQ(sc->n, c.want);
    EXPECT_EQ(sc, scoreget.Last());
  }
  EXPECT_EQ(platform::CountList(scoreget), 7);
}

TEST_F(Awards, PopUpRisesAndFadesOver120DrawsThenGoes) {
  int32_t score = 0;
  Gimme(50, 300, 100, 10, 20, 30, score);
  std::vector<DrawRecord> draws;
  for (int pass = 1; pass <= 121; ++pass) {
    g->Clear();
    EXPECT_EQ(DrawScores(), 0);
    for (auto& t : g->Of(DrawRecord::Text)) draws.push_back(t);
    if (pass == 120) {
      EXPECT_TRUE(scoreget.Empty());
    }
  }
  ASSERT_EQ(draws.size(), 120u);
  EXPECT_FALSE(sc);
  for (size_t i = 0; i < draws.size(); ++i) {
    int t = 119 - int(i);
    EXPECT_NEAR(draws[i].alpha, float(t) / 120.0f, 1e-6) << i;
    EXPECT_EQ(draws[i].text, "50");
    EXPECT_EQ(std::tie(draws[i].r, draws[i].g, draws[i].b), std::make_tuple(10, 20, 30));
    // Centred on (300, y truncated): 2 characters of 8 px, 16 high.
    int row = int(100.0f - 0.25f * float(i + 1));
    EXPECT_FLOAT_EQ(draws[i].x, 300 - 8);
    EXPECT_FLOAT_EQ(draws[i].y, float(row - 8)) << i;
  }
  EXPECT_FLOAT_EQ(draws[0].y + 8, 99);
  EXPECT_FLOAT_EQ(draws[3].y + 8, 99);
  EXPECT_FLOAT_EQ(draws[4].y + 8, 98);
  EXPECT_FLOAT_EQ(draws[119].y + 8, 70);
  EXPECT_EQ(draws[119].alpha, 0.0f);
}

TEST_F(Awards, NewerDrawnOverOlderAndColoursClamped) {
  int32_t score = 0;
  Gimme(-7, 5, 5, 300, -20, 128, score);
  Gimme(8, 5, 5, 1, 1, 1, score);
  EXPECT_EQ(score, 1);
  DrawScores();
  auto t = g->Of(DrawRecord::Text);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].text, "-7");
  EXPECT_EQ(std::tie(t[0].r, t[0].g, t[0].b), std::make_tuple(255, 0, 128));
  EXPECT_EQ(t[1].text, "8");
}

TEST_F(Awards, EmptyListStillSelectsTheFontAndResets) {
  platform::SetScale(3, 3);
  platform::SetAlpha(0.1f);
  DrawScores();
  EXPECT_EQ(platform::GetImageFont(), Font[3]);
  EXPECT_FLOAT_EQ(platform::GetAlpha(), 1);
  float sx, sy;
  platform::GetScale(sx, sy);
  EXPECT_FLOAT_EQ(sx, 1);
  EXPECT_TRUE(g->log.empty());
}

TEST_F(Awards, ScoreWrapsInsteadOfOverflowing) {
  int32_t score = INT32_MAX;
  Gimme(1, 0, 0, 0, 0, 0, score);
  EXPECT_EQ(score, INT32_MIN);
}
