// The whole platform pass: drawing state and frametick, the census and the
// level end, completion and clearing of white rows across frames, scrolling,
// successors, removal during the walk, and sinking in "Dedod-i-rezi".
#include <gtest/gtest.h>

#include "framework/draw.h"
#include "game/makers.h"
#include "game/passes/passes.h"
#include "platform_support.h"

using namespace game;
using gametest::Replay;
using platform::testing::DrawRecord;

namespace {
class PlatformPassTest : public gametest::PlatformTest {
 protected:
  // Count of effect k in what was played.
  int Times(int k) const {
    int c = 0;
    for (const gametest::Heard& e : Played()) c += e.n == k;
    return c;
  }
  // An open white row at the front, so that no pass lays out a level.
  static std::shared_ptr<form> Open() {
    auto p = std::make_shared<form>();
    p->t = kWhiteRow;
    p->x = 1200, p->y = 100;
    p->clip = -1;
    p->spawned = 1;
    platforms.AddFirst(p);
    return p;
  }
};
}  // namespace

TEST_F(PlatformPassTest, StartsFromTheDefaultDrawingStateAndCountsPasses) {
  Row(kColouredRow, 300, 400, 0);
  fw::Blend(3);
  fw::SetSize(6);
  fw::SetRot(30);
  fw::SetCol(10, 20, 30, 0.1f);
  run.frametick = 6;
  bonuscount = 0;
  Row(kWhiteRow, 600, 400, 0)->clip = -1;  // keeps Layout away
  PlatformPass();
  EXPECT_EQ(run.frametick, 8);
  const auto tiles = Tiles();
  ASSERT_EQ(tiles.size(), 2u);
  for (const DrawRecord& d : tiles) {
    EXPECT_FLOAT_EQ(d.sx, 1.0f);
    EXPECT_FLOAT_EQ(d.rotation, 0.0f);
    EXPECT_FLOAT_EQ(d.alpha, 1.0f);
  }
  EXPECT_EQ(std::vector<int>({tiles[0].r, tiles[0].g, tiles[0].b}), std::vector<int>({30, 180, 255}));
  int r, g, b;
  platform::GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 3 * 255) << "the pass ends with the drawing state reset";
}

TEST_F(PlatformPassTest, LevelEndReleasesTheBonusThenLaysOut) {
  struct Case {
    int rows;  // 0 none, 1 coloured only, 2 complete white, 3 open white dropping in, 4 open white at rest
    int bonus, payoutBefore;
    int payout, bonusAfter;
    bool layout;
  } cases[] = {
      {0, 500, 0, 500, -1, true},   // released, then the new level's bonus stands (checked apart)
      {1, 0, 30, 30, -1, true},     // nothing to release; the old pay-out goes on
      {2, 700, 30, 700, 0, false},  // replaces what was left
      {2, -3, 30, 30, -3, false},
      {3, 700, 0, 0, 700, false},
      {4, 700, 0, 0, 700, false},   // the start floor: in place from the first pass
  };
  for (const Case& c : cases) {
    Empty();
    if (c.rows == 1) Row(kColouredRow, 300, 400, 1);
    if (c.rows == 2) Row(kWhiteRow, 600, 400, 1)->clip = 1;
    if (c.rows == 3) Row(kWhiteRow, 600, 400, 1)->clip = -1;
    if (c.rows == 4) Row(kWhiteRow, 600, 400, 1)->clip = 0;
    bonuscount = c.bonus;
    run.payout = c.payoutBefore;
    PlatformPass();
    EXPECT_EQ(run.payout, c.payout) << c.rows << " " << c.bonus;
    EXPECT_EQ(layme, c.layout ? 1 : 0) << c.rows;
    EXPECT_EQ(run.levelbanner, c.layout ? 1280 / 16 + 80 : 0);
    if (c.layout) {
      EXPECT_GT(bonuscount, 0) << "the new level's bonus stands";
    } else {
      EXPECT_EQ(bonuscount, c.bonusAfter);
    }
  }
  for (int w : {1280, 1440, 1600, 1000}) {
    Empty();
    Screen(w, 900);
    PlatformPass();
    EXPECT_EQ(run.levelbanner, w / 16 + 80);
  }
}

TEST_F(PlatformPassTest, ALevelEndsOneFrameAfterEachStep) {
  // A white row with one unpainted tile left, on which player 1 stands.
  auto row = Row(kWhiteRow, 600, 400, 1);
  row->clip = -1;
  row->hit[24] = row->hit[26] = 2;
  auto p = Player(1, 600, 344);
  bonuscount = 900;
  PlatformPass();  // frame F: painted and complete, but counted open
  EXPECT_EQ(row->clip, 1);
  EXPECT_EQ(Times(14), 1);
  EXPECT_EQ(run.payout, 0);
  PlatformPass();  // F + 1: the bonus moves to the pay-out; the tiles start to fall
  EXPECT_EQ(run.payout, 900);
  EXPECT_EQ(bonuscount, 0);
  EXPECT_EQ(Times(14), 1) << "completion sounds once";
  EXPECT_EQ(row->oy[25], 0.0f);
  EXPECT_GT(row->oys[25], 0.0f);
  // Fall until the row is cleared; Layout comes in the frame after.
  p->dead = 1;  // out of the way of the falling tiles
  int frames = 0;
  while (platforms.Count() == 1 && layme == 0 && frames < 500) PlatformPass(), ++frames;
  ASSERT_LT(frames, 500);
  EXPECT_EQ(platforms.Count(), 0);
  EXPECT_EQ(layme, 0) << "not in the frame of the clearing";
  EXPECT_EQ(row->oy[25] + 392 >= 1024, true);
  PlatformPass();
  EXPECT_EQ(layme, 1);
  EXPECT_GT(platforms.Count(), 0);
  const int placed = platforms.Count();
  PlatformPass();
  EXPECT_EQ(layme, 1) << "no second Layout";
  EXPECT_EQ(platforms.Count(), placed);
}

TEST_F(PlatformPassTest, CompletionNeedsEveryTilePainted) {
  auto a = Row(kWhiteRow, 300, 400, 2);
  auto b = Row(kWhiteRow, 700, 400, 2);
  auto c = Row(kColouredRow, 900, 400, 2);
  a->hit.fill(1);
  b->hit.fill(1);
  c->hit.fill(1);
  b->hit[27] = 0;  // tile 2, the last
  auto empty = Row(kWhiteRow, 1100, 400, -1);
  PlatformPass();
  EXPECT_EQ(a->clip, 1);
  EXPECT_EQ(b->clip, 0);
  EXPECT_EQ(c->clip, 0);
  EXPECT_EQ(empty->clip, 1) << "no tiles, nothing unpainted";
  EXPECT_EQ(Times(14), 2);
  EXPECT_EQ(fw::Channel[21] != 0 && fw::Channel[22] != 0, true) << "two channels of the ring";
}

TEST_F(PlatformPassTest, ScrollSuccessorAndRemoval) {
  fw::gamespeed = 0.5f;
  auto keep = Row(kColouredRow, -199.5f, 200, 1);   // reaches -200.25: adds its successor
  keep->spd = 3;
  auto edge = Row(kColouredRow, -199.0f, 300, 1);   // reaches -200 exactly: no successor yet
  edge->spd = 4;
  auto gone = Row(kColouredRow, -1199.5f, 400, 1);  // reaches -1200.25: leaves, successor first
  gone->spd = 3;
  auto stays = Row(kColouredRow, -1199.0f, 500, 1); // reaches -1200 exactly: stays
  stays->spd = 4;
  stays->spawned = 1;
  auto white = Row(kWhiteRow, 640, 600, 1);
  white->clip = -1;
  PlatformPass();
  EXPECT_EQ(keep->x, -200.25f);
  EXPECT_EQ(edge->x, -200.0f);
  EXPECT_EQ(white->x, 640.0f);
  EXPECT_EQ(keep->spawned, 1);
  EXPECT_EQ(edge->spawned, 0);
  EXPECT_EQ(gone->spawned, 1);
  const auto rows = platforms.ToVector();
  ASSERT_EQ(rows.size(), 6u);  // gone left; two successors at the back
  EXPECT_EQ(rows[2], stays);
  // Successors were visited in the same pass: each scrolled once already.
  for (int i : {4, 5}) {
    EXPECT_EQ(rows[i]->t, kColouredRow);
    EXPECT_EQ(rows[i]->spawned, 0);
    EXPECT_GE(rows[i]->x, 1280 + 640 - 2.0f);
  }
}

TEST_F(PlatformPassTest, RemovingMidListAndAppendingAtTheEnd) {
  fw::gamespeed = 1.0f;
  Open();
  auto first = Row(kColouredRow, -1199, 200, 1);
  first->spd = 4;  // leaves in this pass, after adding its successor
  auto second = Row(kColouredRow, 500, 300, 1);
  second->spd = 2;
  PlatformPass();
  auto rows = platforms.ToVector();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1], second);
  EXPECT_EQ(second->x, 499.0f) << "visited once";
  EXPECT_EQ(rows[2]->spawned, 0);
  EXPECT_LT(rows[2]->x, static_cast<float>(1280 + 1600)) << "visited in the same pass: scrolled once";
  // Appended while the last row was visited: first seen next pass.
  Empty();
  Open();
  auto last = Row(kColouredRow, -199, 200, 1);
  last->spd = 4;
  PlatformPass();
  rows = platforms.ToVector();
  ASSERT_EQ(rows.size(), 3u);
  const float unmoved = rows[2]->x;
  const float spd = rows[2]->spd;
  PlatformPass();
  EXPECT_EQ(rows[2]->x, static_cast<float>(unmoved - spd / 2.0));
}

TEST_F(PlatformPassTest, DrawsInVisitOrder) {
  auto dropping = Row(kWhiteRow, 600, 400, 1, -1088);
  dropping->clip = -1;
  auto falling = Row(kWhiteRow, 300, 400, 0);
  falling->clip = 1;
  auto scrolling = Row(kColouredRow, -199, 200, 1);
  scrolling->spd = 4;
  platform::SeedRnd(31337);
  Replay r = Replay::FromSeed(31337);
  int drops[3];
  for (int& d : drops) d = r.Rand(16, 20);
  const double push = r.Rnd(0.2, 0.4);
  r.Rnd(-120, 1280 + 1400);
  const double x = r.Rnd(1280 + 640, 1280 + 1600);
  r.Skip(5);
  PlatformPass();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dropping->oy[24 + i], static_cast<float>(-1088 + drops[i]));
  EXPECT_EQ(falling->oys[25], static_cast<float>(push));
  ASSERT_EQ(platforms.Count(), 4);
  EXPECT_EQ(platforms.Last()->x, static_cast<float>(x)) << "the successor, not yet visited";
  EXPECT_EQ(platform::RndSeed(), r.state());
}

TEST_F(PlatformPassTest, SinkingRowsAreReplacedInDedodIRezi) {
  fw::GameFlags = 8;
  fw::gamespeed = 1.0f;
  auto sinking = Row(kColouredRow, 300, 1023, 1);
  sinking->yspd = 1;  // to 1024: stays this frame
  auto out = Row(kColouredRow, 600, 1023, 1);
  out->yspd = 1.5f;   // to 1024.5: leaves, replaced
  auto white = Row(kWhiteRow, 900, 1023, 1);
  white->clip = -1;
  PlatformPass();
  auto rows = platforms.ToVector();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], sinking);
  EXPECT_EQ(sinking->y, 1024.0f);
  EXPECT_EQ(rows[1], white);
  EXPECT_EQ(white->y, 1023.0f);
  EXPECT_EQ(rows[2]->t, kColouredRow);
  EXPECT_GT(rows[2]->y, -64.0f) << "the replacement already sank once";
  EXPECT_LT(rows[2]->y, -61.0f);
  PlatformPass();
  EXPECT_EQ(platforms.Count(), 3) << "the first one left and was replaced";
  fw::GameFlags = 0;
}

TEST_F(PlatformPassTest, LandingOnATileDrawsItOnePixelLower) {
  auto row = Row(kColouredRow, 300, 400, 1);
  row->spd = 2;
  auto p = Player(1, 364, 344);  // on tile 1 only
  Baddie(kTed, 236, 344);        // on tile -1 only
  auto other = Row(kWhiteRow, 900, 400, 0);
  other->clip = -1;
  PlatformPass();
  const auto tiles = Tiles();
  ASSERT_EQ(tiles.size(), 4u);
  EXPECT_EQ(static_cast<int>(tiles[0].y - 32), 393);  // tile -1, a baddie
  EXPECT_EQ(static_cast<int>(tiles[1].y - 32), 392);
  EXPECT_EQ(static_cast<int>(tiles[2].y - 32), 393);  // tile 1, the player
  EXPECT_EQ(p->shifted, 1.0f);
  EXPECT_FLOAT_EQ(row->x, 300.0f - 0.7f) << "moved after its tiles";
}
