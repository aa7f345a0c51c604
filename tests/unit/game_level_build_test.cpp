// Platform rows: the white row's fitting on the three virtual screens and the
// coloured row's draws, in number and order.
#include <gtest/gtest.h>

#include "game/makers.h"
#include "game_support.h"

using namespace game;
using gametest::Replay;

namespace {
class LevelBuild : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::ClearList(platforms);
    bonuscount = 0;
  }
};
}  // namespace

TEST_F(LevelBuild, StartFloorFitsEachVirtualScreen) {
  struct Case {
    int w, h, half, bonus;
  } cases[] = {{1280, 960, 8, 1920}, {1440, 900, 10, 2400}, {1600, 900, 11, 2640}};
  for (const Case& c : cases) {
    Screen(c.w, c.h);
    platform::ClearList(platforms);
    bonuscount = 0;
    const int before = platform::RndSeed();
    AddPlat2(c.w / 2, c.h / 2, 16, 0);
    EXPECT_EQ(platform::RndSeed(), before) << "AddPlat2 draws nothing";
    ASSERT_EQ(platforms.First(), plat);
    EXPECT_EQ(plat->w, c.half) << c.w;
    EXPECT_EQ(bonuscount, c.bonus) << c.w;
    EXPECT_EQ(plat->x, c.w / 2);
    EXPECT_EQ(plat->y, c.h / 2);
    EXPECT_EQ(plat->clip, 0);
    EXPECT_EQ(plat->t, kWhiteRow);
    EXPECT_EQ(plat->spawned, 1);
    EXPECT_EQ(plat->oy[0], 0.0f);
  }
}

TEST_F(LevelBuild, WhiteRowFittingTable) {
  struct Case {
    int x, w, fitted;
  } cases[] = {
      {16 + 64 * 3, 3, 3},       // left edge exactly at 16 keeps w
      {1280 - 72 - 64 * 2, 2, 2}, // x + 64w exactly JScrw - 72 keeps w
      {16 + 64 * 3, 5, 3},
      {640, 2, 2},               // a width that fits is never widened
      {79, 5, 0},                // less than 64 inside the margin: one tile
      {140, 5, 1},               // the outer pattern column
      {1120, 5, 1},
      {-500, 3, 0},              // outside the margins: no caller does this; one tile, not fewer
      {640, 99, 8},              // held within the tables
  };
  for (const Case& c : cases) {
    bonuscount = 0;
    AddPlat2(c.x, 300, c.w, -1088);
    EXPECT_EQ(plat->w, c.fitted) << c.x << " " << c.w;
    EXPECT_EQ(bonuscount, 240 * c.fitted);
    EXPECT_EQ(plat->clip, -1);
    EXPECT_EQ(plat->oy[49], -1088.0f);
  }
}

TEST_F(LevelBuild, AddPlatDrawCounts) {
  struct Case {
    int flags, first, draws;
  } cases[] = {{0, 1, 6}, {0, 7, 6}, {0, 0, 7}, {8, 1, 8}, {8, 0, 9}};
  for (const Case& c : cases) {
    fw::GameFlags = c.flags;
    platform::SeedRnd(2024);
    Replay after = Replay::FromSeed(2024);
    after.Skip(c.draws);
    AddPlat(c.first);
    EXPECT_EQ(platform::RndSeed(), after.state()) << c.flags << " " << c.first;
  }
}

TEST_F(LevelBuild, AddPlatValuesInDrawOrder) {
  for (int flags : {0, 8}) {
    for (int first : {1, 0}) {
      fw::GameFlags = flags;
      platform::SeedRnd(777);
      Replay r = Replay::FromSeed(777);
      double x = r.Rnd(-120, 1280 + 1400);
      if (first == 0) x = r.Rnd(1280 + 640, 1280 + 1600);
      int y = 16 * r.Rand(2, 960 / 16 - 2) + 24;
      double spd = r.Rnd(0.5, 3);
      double yspd = r.Rnd(-0.5, 0.5);
      if (flags == 8) {
        spd = 0;
        x = r.Rnd(80, 1280 - 80);
        yspd = r.Rnd(1, 2);
        if (first == 0) y = -64;
      }
      const Rgb col = kPlatColours[r.Rand(1, 10)];
      const int w = r.Rand(1, 5);

      AddPlat(first);
      ASSERT_EQ(platforms.Last(), newplat);
      const form& p = *newplat;
      EXPECT_EQ(p.x, static_cast<float>(x));
      EXPECT_EQ(p.y, static_cast<float>(y));
      EXPECT_EQ(p.spd, static_cast<float>(spd));
      EXPECT_EQ(p.yspd, static_cast<float>(yspd));
      EXPECT_EQ(p.r, col.r);
      EXPECT_EQ(p.g, col.g);
      EXPECT_EQ(p.b, col.b);
      EXPECT_EQ(p.w, w);
      EXPECT_EQ(p.t, kColouredRow);
      EXPECT_EQ(p.spawned, 0);
      EXPECT_EQ(p.clip, 0);
    }
  }
}

TEST_F(LevelBuild, WhiteRowsGoFirstColouredRowsLast) {
  auto keep = plat;
  AddPlat(1);
  auto c1 = newplat;
  AddPlat2(640, 480, 3, 0);
  auto w1 = plat;
  AddPlat(0);
  EXPECT_EQ(plat, w1) << "AddPlat leaves plat alone";
  auto c2 = newplat;
  AddPlat2(400, 300, 3, 0);
  auto w2 = plat;
  const auto order = platforms.ToVector();
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order[0], w2);
  EXPECT_EQ(order[1], w1);
  EXPECT_EQ(order[2], c1);
  EXPECT_EQ(order[3], c2);
}
