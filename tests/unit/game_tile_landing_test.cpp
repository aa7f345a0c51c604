// Players and baddies on a tile: the landing windows and their gates, painting
// by foot with its awards, the settle with its landing sound and carry, a
// tile's drop offset, and the baddies' landing.
#include <gtest/gtest.h>

#include <cmath>

#include "platform_support.h"

using namespace game;

namespace {
class TileLanding : public gametest::PlatformTest {
 protected:
  // Tile 0 of a row whose surface is at 400; one player over it.
  int Land(int t, float y, float sy, float dx = 0) {
    platforms.Clear();
    players.Clear();
    auto row = Row(t, 300, 400, 2);
    auto p = Player(1, 300 + dx, y, sy);
    int pressed = 0;
    LandPlayers(*row, 0, pressed);
    EXPECT_EQ(pressed, p->floored) << "y " << y << " sy " << sy;
    return p->floored;
  }
};
}  // namespace

TEST_F(TileLanding, VerticalWindowsOfThePlayer) {
  struct Case {
    float sy, y;
    int lands;
  } cases[] = {
      {0, 339.5f, 1}, {0, 339, 0},   {0, 348.5f, 1}, {0, 349, 0},     {0, 352, 0},      {0, 355, 0},
      {0, 355.5f, 1}, {0, 360, 1},   {0, 364.5f, 1}, {0, 365, 0},     {0.1f, 339, 1},   {16, 323.5f, 1},
      {16, 323, 0},   {-1, 349.5f, 1}, {-1, 350, 0}, {-1.5f, 344, 0}, {-1.5f, 360, 0},  {50, 329, 1},
      {50, 339, 0},   {60, 337, 0},  {60, 327, 1},   {-1.01f, 344, 0},
  };
  for (const Case& c : cases) {
    for (int t : {kColouredRow, kWhiteRow}) EXPECT_EQ(Land(t, c.y, c.sy), c.lands) << c.y << " " << c.sy;
  }
}

TEST_F(TileLanding, GatesOfThePlayer) {
  EXPECT_EQ(Land(kColouredRow, 344, 0, 37.5f), 1);
  EXPECT_EQ(Land(kColouredRow, 344, 0, -37.5f), 1);
  EXPECT_EQ(Land(kColouredRow, 344, 0, 38), 0);
  EXPECT_EQ(Land(kColouredRow, 344, 0, -38), 0);
  EXPECT_EQ(Land(2, 344, 0), 0) << "only kinds 1 and 3 catch";
  // Only the player's own Down control lets it drop through.
  fw::KeyV[8] = 40;
  fw::KeyV[28] = 83;
  input->Press(83);
  EXPECT_EQ(Land(kWhiteRow, 344, 0), 1);
  input->Press(40);
  EXPECT_EQ(Land(kWhiteRow, 344, 0), 0);
  input->Release(40);
  // Out of the game: never caught.
  for (int dead : {1, 2}) {
    platforms.Clear();
    players.Clear();
    auto row = Row(kWhiteRow, 300, 400, 2);
    auto p = Player(1, 300, 344);
    p->dead = dead;
    int pressed = 0;
    LandPlayers(*row, 0, pressed);
    EXPECT_EQ(p->floored + pressed + row->hit[25], 0);
  }
}

TEST_F(TileLanding, PaintingByFootAwardsOnceAndSettles) {
  auto row = Row(kWhiteRow, 300.5f, 400, 2);
  row->spd = 0;
  auto p = Player(2, 310, 345, 3);  // feet 1 below the top, falling at 3
  int pressed = 0;
  LandPlayers(*row, 0, pressed);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(p->Floors, 1);
  EXPECT_EQ(row->hit[25], 2);
  EXPECT_EQ(p->score, 5);
  EXPECT_EQ(Played(), (gametest::Sounds{12, 2})) << "paint, then the thud of a fall faster than 2.1";
  ASSERT_EQ(blurs.Count(), 1);
  const ur& glow = *blurs.First();
  EXPECT_EQ(glow.img, gfxG);
  EXPECT_EQ(glow.frm, 90);
  EXPECT_EQ(glow.x, 332.0f);                      // trunc(300.5 + 32)
  EXPECT_EQ(glow.y, 425.0f);                      // 1 + 400 - 8 + 0 + 32: the lowered tile
  EXPECT_EQ(std::vector<int>({glow.r, glow.g, glow.b}), std::vector<int>({255, 80, 80}));
  ASSERT_EQ(fw::scoreget.Count(), 1);
  EXPECT_EQ(fw::scoreget.Last()->x, 342.0f);      // from before the settle
  EXPECT_EQ(fw::scoreget.Last()->y, 337.0f);
  EXPECT_EQ(p->y, 344.0f);
  EXPECT_EQ(p->sy, 0.0f);
  EXPECT_EQ(p->floored, 1);
  // Landing again: settled, no second award.
  effects->Clear();
  LandPlayers(*row, 0, pressed);
  EXPECT_EQ(p->Floors, 1);
  EXPECT_EQ(p->score, 5);
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(blurs.Count(), 1);
}

TEST_F(TileLanding, NoPaintOnColouredOrPaintedTilesAndTheLowerNumberWins) {
  auto coloured = Row(kColouredRow, 300, 400, 1);
  auto white = Row(kWhiteRow, 600, 400, 1);
  white->hit[26] = 3;
  auto p1 = Player(1, 300, 344);
  int pressed = 0;
  LandPlayers(*coloured, 0, pressed);
  p1->x = 664;
  LandPlayers(*white, 1, pressed);
  EXPECT_EQ(coloured->hit[25], 0);
  EXPECT_EQ(white->hit[26], 3);
  EXPECT_EQ(p1->Floors + p1->score, 0);
  EXPECT_TRUE(Played().empty());
  // Two players on one unpainted tile: player 1 paints, player 2 is only settled.
  auto p2 = Player(2, 600, 344);
  p1->x = 600;
  LandPlayers(*white, 0, pressed);
  EXPECT_EQ(white->hit[25], 1);
  EXPECT_EQ(p1->Floors, 1);
  EXPECT_EQ(p2->Floors, 0);
  EXPECT_EQ(p2->floored, 1);
}

TEST_F(TileLanding, NeighbouringTilesBothPaintedInOnePass) {
  auto row = Row(kWhiteRow, 300, 400, 2);
  auto p = Player(1, 330, 344);
  int pressed0 = 0, pressed1 = 0, pressed2 = 0;
  LandPlayers(*row, 0, pressed0);
  LandPlayers(*row, 1, pressed1);
  LandPlayers(*row, 2, pressed2);
  EXPECT_EQ(p->Floors, 2);
  EXPECT_EQ(row->hit[25] + row->hit[26] + row->hit[27], 2);
  EXPECT_EQ(pressed0 + pressed1 + pressed2, 2);
  EXPECT_EQ(Played(), (gametest::Sounds{12, 12}));
}

TEST_F(TileLanding, LandingSoundThresholdAndCarry) {
  const float just = 2.1f;
  const float above = std::nextafter(2.1f, 3.0f);
  for (float sy : {just, above}) {
    platforms.Clear();
    players.Clear();
    effects->Clear();
    auto row = Row(kColouredRow, 300, 400, 1);
    auto p = Player(1, 300, 344, sy);
    int pressed = 0;
    LandPlayers(*row, 0, pressed);
    LandPlayers(*row, 0, pressed);  // the first settle stopped the fall: silent
    EXPECT_EQ(Played().size(), sy == above ? 1u : 0u) << sy;
  }
  // shifted keeps the largest half speed; a tie or a still row changes nothing.
  platforms.Clear();
  players.Clear();
  auto p = Player(1, 300, 344);
  p->shifted = 1.5f;
  const float speeds[] = {2, 3, 0, 4};
  const float want[] = {1.5f, 1.5f, 1.5f, 2};
  for (int i = 0; i < 4; ++i) {
    auto row = Row(kColouredRow, 300, 400, 1);
    row->spd = speeds[i];
    int pressed = 0;
    LandPlayers(*row, 0, pressed);
    EXPECT_EQ(p->shifted, want[i]) << speeds[i];
  }
}

// A tile still dropping in (oy < 0) or falling away (oy > 0) has its top at
// y + oy: that is where players and baddies land, settle and leave the glow.
TEST_F(TileLanding, TheTopFollowsTheTilesOffset) {
  const struct { float oy, y; int lands; } cases[] = {
      {-100, 344, 0}, {-100, 246, 1}, {-100.25f, 246, 1}, {30, 344, 0}, {30, 372, 1}, {-1088, 344, 0},
  };
  for (const auto& c : cases) {
    platforms.Clear();
    players.Clear();
    baddies.Clear();
    blurs.Clear();
    auto row = Row(kWhiteRow, 300, 400, 2, c.oy);
    auto p = Player(1, 300, c.y);
    auto b = Baddie(kTed, 300, c.y);
    int pressed = 0;
    LandPlayers(*row, 0, pressed);
    LandBaddies(*row, 0, pressed);
    EXPECT_EQ(p->floored, c.lands) << c.oy << " " << c.y;
    EXPECT_EQ(b->floored, c.lands) << c.oy << " " << c.y;
    EXPECT_EQ(row->hit[25], c.lands);
    if (!c.lands) continue;
    EXPECT_EQ(p->y, 344 + c.oy) << c.oy;
    EXPECT_EQ(b->y, 344 + c.oy) << c.oy;
    ASSERT_EQ(blurs.Count(), 1);
    EXPECT_EQ(blurs.First()->y, std::trunc(1 + 400 - 8 + c.oy + 32)) << c.oy;
  }
}

TEST_F(TileLanding, BaddiesLandByKindAndSpeed) {
  auto row = Row(kWhiteRow, 300, 400, 1);
  row->spd = 3;
  struct Case {
    int kind;
    float dx, feet, sy;  // feet: foot level below the tile top
    int lands;
  } cases[] = {
      {kBat, 0, 0, 0, 1},        {kWyvern, 0, 0, 0, 0},     {kCarrier, 0, 0, 0, 0},   {kSquished, 0, 0, 0, 1},
      {kTed, 0, 0, -1.0f, 1},    {kTed, 0, 0, -1.5f, 0},    {kTed, 0, 0, -8, 0},      {kTed, 38, 0, 0, 0},
      {kTed, 37.5f, 0, 0, 1},    {kTed, 0, -5, 0, 0},       {kTed, 0, 5, 0, 0},       {kTed, 0, 15, 0, 1},
      {kTed, 0, 8, 0, 0},        {kTed, 0, 11, 0, 0},       {kTed, 0, 21, 0, 0},      {kSquid, 0, -8.5f, 4, 1},
      {kSquid, 0, -9, 4, 0},     {kSquid, 0, 5.9f, -1, 1},  {kSquid, 0, 6, -1, 0},
  };
  for (const Case& c : cases) {
    baddies.Clear();
    auto b = Baddie(c.kind, 300 + c.dx, 344 + c.feet, c.sy);
    int pressed = 0;
    LandBaddies(*row, 0, pressed);
    EXPECT_EQ(b->floored, c.lands) << c.kind << " " << c.dx << " " << c.feet << " " << c.sy;
    EXPECT_EQ(pressed, c.lands);
    if (c.lands) {
      EXPECT_EQ(b->y, 344.0f);
      EXPECT_EQ(b->sy, 0.0f);
      EXPECT_EQ(b->shifted, 1.5f);
    } else {
      EXPECT_EQ(b->y, 344 + c.feet);
      EXPECT_EQ(b->shifted, 0.0f);
    }
  }
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(row->hit[25], 0);
}
