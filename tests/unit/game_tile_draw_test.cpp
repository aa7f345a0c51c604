// A tile's step: who lands first; the tile drawn by row kind and painter, its
// place with the dip and negative sums, the unpainted flag; and a tile moved:
// the drop-in and the fall-away with their draws from the shared generator.
#include <gtest/gtest.h>

#include "framework/draw.h"
#include "platform_support.h"

using namespace game;
using gametest::Replay;
using platform::testing::DrawRecord;

namespace {
class TileDraw : public gametest::PlatformTest {
 protected:
  // Left edge and top of the drawn cell (the layer is asked for its centre).
  static int Left(const DrawRecord& d) { return static_cast<int>(d.x - 32); }
  static int Top(const DrawRecord& d) { return static_cast<int>(d.y - 32); }
};
}  // namespace

TEST_F(TileDraw, LooksByKindAndPainter) {
  struct Case {
    int t, hit, frame, r, g, b, unpainted;
    bool drawn;
  } cases[] = {
      {kColouredRow, 0, 90, 30, 180, 255, 0, true}, {kColouredRow, 4, 90, 30, 180, 255, 0, true},
      {kWhiteRow, 0, 92, 255, 255, 255, 1, true},   {kWhiteRow, 1, 92, 80, 150, 255, 0, true},
      {kWhiteRow, 2, 92, 255, 80, 80, 0, true},     {kWhiteRow, 3, 92, 255, 80, 255, 0, true},
      {kWhiteRow, 4, 92, 80, 255, 80, 0, true},     {kWhiteRow, 5, 0, 0, 0, 0, 0, false},
      {2, 0, 0, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    platforms.Clear();
    draw->Clear();
    auto row = Row(c.t, 200, 300, 1);
    row->hit[25] = c.hit;
    fw::SetCol(static_cast<float>(row->r), static_cast<float>(row->g), static_cast<float>(row->b), 1.0f);
    int unpainted = 0;
    DrawTile(*row, 0, 0, unpainted);
    EXPECT_EQ(unpainted, c.unpainted) << c.t << " " << c.hit;
    const auto all = draw->Of(DrawRecord::Image);
    ASSERT_EQ(all.size(), c.drawn ? 2u : 0u) << c.t << " " << c.hit;
    if (!c.drawn) continue;
    EXPECT_EQ(all[0].image, gfx);
    EXPECT_EQ(all[1].image, gfxG);
    for (const DrawRecord& d : all) {
      EXPECT_EQ(d.frame, c.frame);
      EXPECT_EQ(std::vector<int>({d.r, d.g, d.b}), std::vector<int>({c.r, c.g, c.b})) << c.t << " " << c.hit;
      EXPECT_EQ(Left(d), 200);
      EXPECT_EQ(Top(d), 292);
    }
    EXPECT_FLOAT_EQ(all[0].alpha, 1.0f);
    EXPECT_FLOAT_EQ(all[1].alpha, 0.5f);
    EXPECT_NE(all[0].blend, all[1].blend) << "the glow copy is added";
  }
}

// Within a tile's step players land first, then baddies, then balls: a
// player on an unpainted tile paints it before a ball that lands with them,
// and a ball's paint glow stands one pixel lower where a baddie landed.
TEST_F(TileDraw, PlayersThenBaddiesThenBallsLand) {
  auto row = Row(kWhiteRow, 300, 400, 1);
  auto p1 = Player(1, 300, 344);
  auto p2 = Player(2, -5000, -5000);
  auto ball = Ball(2, 300, 376, 4);
  int unpainted = 0, onscreen = 0;
  TilePass(*row, 0, unpainted, onscreen);
  EXPECT_EQ(p1->Floors, 1) << "the player painted the tile";
  EXPECT_EQ(p2->Floors, 0);
  EXPECT_EQ(ball->combo, 1) << "the ball repainted it";
  EXPECT_EQ(row->hit[25], 2);
  EXPECT_EQ(Played(), gametest::Sounds{12}) << "the paint by foot; a repaint is silent";

  platforms.Clear();
  players.Clear();
  spheres.Clear();
  blurs.Clear();
  row = Row(kWhiteRow, 300, 400, 1);
  Player(1, -5000, -5000);
  Baddie(kTed, 300, 344);
  Ball(1, 300, 376, 4);
  TilePass(*row, 0, unpainted, onscreen);
  EXPECT_EQ(row->hit[25], 1);
  ASSERT_EQ(blurs.Count(), 1);
  EXPECT_EQ(blurs.First()->y, 1 + 400 - 8 + 32) << "the baddie had pressed the tile";
}

TEST_F(TileDraw, PlaceWithDipAndTruncation) {
  struct Case {
    int t;
    float x, y, oy;
    int n, pressed, left, top;
  } cases[] = {
      {kWhiteRow, -100.75f, 300, 0, 0, 0, -100, 292},  {kWhiteRow, 100.7f, 300.2f, 0, -2, 0, -27, 292},
      {kWhiteRow, 100.7f, 300.2f, 0, -2, 1, -27, 293}, {kColouredRow, 0, 300, 0, 1, 1, 64, 293},
      {kWhiteRow, 0, -12.5f, 0, 0, 0, 0, -20},         {kWhiteRow, 0, 8, -0.5f, 0, 0, 0, 0},
      {kWhiteRow, 0, 8, -0.5f, 0, 1, 0, 0},            {kWhiteRow, 0, 300, -1088, 0, 0, 0, -796},
  };
  for (const Case& c : cases) {
    platforms.Clear();
    draw->Clear();
    auto row = Row(c.t, c.x, c.y, 2, c.oy);
    int unpainted = 0;
    DrawTile(*row, c.n, c.pressed, unpainted);
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(Left(tiles[0]), c.left) << c.x << " " << c.n;
    EXPECT_EQ(Top(tiles[0]), c.top) << c.y << " " << c.oy << " " << c.pressed;
  }
}

TEST_F(TileDraw, UnpaintedFlagSetEvenWhenTheBudgetIsSpent) {
  auto row = Row(kWhiteRow, 200, 300, 1);
  fw::DrawMax[1] = fw::DrawMax[2] = 0;
  int unpainted = 0;
  DrawTile(*row, 0, 0, unpainted);
  EXPECT_EQ(unpainted, 1);
  EXPECT_TRUE(Tiles().empty());
}

TEST_F(TileDraw, DropInStepsAndStops) {
  platform::SeedRnd(777);
  Replay r = Replay::FromSeed(777);
  auto row = Row(kWhiteRow, 600, 400, 1, -1088);
  row->clip = -1;
  row->oy[24] = -4;  // tile -1: one step to 0, never below
  row->oy[26] = 0;   // tile 1: landed, no draw
  int onscreen = 0;
  const int d0 = r.Rand(16, 20);
  MoveTile(*row, -1, onscreen);
  MoveTile(*row, 0, onscreen);
  const int d1 = r.Rand(16, 20);
  MoveTile(*row, 1, onscreen);
  EXPECT_EQ(row->oy[24], 0.0f) << d0;
  EXPECT_EQ(row->oy[25], static_cast<float>(-1088 + d1));
  EXPECT_EQ(row->oy[26], 0.0f);
  EXPECT_EQ(platform::RndSeed(), r.state()) << "a draw per tile still dropping in";
  EXPECT_EQ(onscreen, 0);
  // Every tile lands within 55 to 68 steps; rows not dropping in never draw.
  int steps = 0;
  while (row->oy[25] < 0) MoveTile(*row, 0, onscreen), ++steps;
  EXPECT_GE(steps + 1, 55);
  EXPECT_LE(steps + 1, 68);
  auto coloured = Row(kColouredRow, 600, 400, 1, -50);
  const int keep = platform::RndSeed();
  MoveTile(*coloured, 0, onscreen);
  EXPECT_EQ(coloured->oy[25], -50.0f);
  EXPECT_EQ(platform::RndSeed(), keep);
}

TEST_F(TileDraw, FallAwayAccumulatesOwnDrawsAndWatchesTheLine) {
  platform::SeedRnd(4242);
  Replay r = Replay::FromSeed(4242);
  auto row = Row(kWhiteRow, 600, 900, 1);
  row->clip = 1;
  float oy = 0, oys = 0;
  int onscreen = 0;
  for (int frame = 1; frame <= 3; ++frame) {
    onscreen = 0;
    MoveTile(*row, 0, onscreen);
    oy = static_cast<float>(static_cast<double>(oy) + oys);
    oys = static_cast<float>(static_cast<double>(oys) + r.Rnd(0.2, 0.4));
    EXPECT_EQ(row->oy[25], oy) << frame;
    EXPECT_EQ(row->oys[25], oys) << frame;
    EXPECT_EQ(onscreen, 1);
  }
  EXPECT_EQ(platform::RndSeed(), r.state());
  // The line JScrh + 64: a tile whose y - 8 + oy reaches it is gone.
  row->oys[25] = 0;
  row->oy[25] = 960 + 64 - 892 - 0.5f;
  onscreen = 0;
  MoveTile(*row, 0, onscreen);
  EXPECT_EQ(onscreen, 1);
  row->oys[25] = 0;
  row->oy[25] = 960 + 64 - 892;
  onscreen = 0;
  MoveTile(*row, 0, onscreen);
  EXPECT_EQ(onscreen, 0);
}
