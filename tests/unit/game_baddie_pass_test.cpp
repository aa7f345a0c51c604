// The baddie pass on its own: animation cycles by kind, the Squid's rest,
// waking, split and growth with their draws, the clone cap, motion and
// gravity, the screen wraps, the draw (frame, place, mirroring, fade), the
// speeds for the next pass and the close that removes a faded squished Squisher.
#include <gtest/gtest.h>

#include <vector>

#include "baddie_world.h"
#include "game/passes/baddie_steps.h"
#include "game/passes/passes.h"

using namespace game;
using gametest::Replay;
using platform::testing::DrawRecord;

namespace {
class BaddiePassTest : public gametest::BaddieWorld {
 protected:
  std::vector<DrawRecord> Sprites() const { return DrawsOf(gfx2); }
};

// Finds a generator state from which a resting Squid aged over 560 wakes
// (rest frame, then a wake draw of 1) and then draws `choice` from Rand(2, 5).
int WakingState(int choice) {
  for (int seed = 1; seed < 1000000; ++seed) {
    Replay r = Replay::FromSeed(seed);
    r.Rand(12, 19);
    if (r.Rand(0, 60) != 1) continue;
    if (r.Rand(2, 5) == choice) return Replay::FromSeed(seed).state();
  }
  return 0;
}
}  // namespace

TEST_F(BaddiePassTest, CountersRunAndWrapByKind) {
  struct Case {
    int t, last;
  } cases[] = {{kBat, 27}, {kTed, 13}, {kSquisher, 13}, {kWyvern, 22}, {kSquid, 11}, {kCarrier, 15}};
  for (const Case& c : cases) {
    auto b = Baddie(c.t, 100, 100);
    for (int pass = 1; pass <= 2 * (c.last + 1) + 3; ++pass) {
      AnimateBaddie(b);
      ASSERT_EQ(b->show, pass % (c.last + 1)) << "kind " << c.t << " pass " << pass;
    }
    b->show = -5;
    AnimateBaddie(b);
    EXPECT_EQ(b->show, 0) << "a negative count restarts, kind " << c.t;
  }
  auto bat = Baddie(kBat, 0, 0);
  bat->show = 15;  // above the bounds of the other kinds
  AnimateBaddie(bat);
  EXPECT_EQ(bat->show, 16);
}

TEST_F(BaddiePassTest, SquishedSquisherIsHeldOnItsFlatFrame) {
  auto b = Baddie(kSquished, 100, 100);
  b->show = -7;
  b->sx = 3;
  b->sy = 9;
  AnimateBaddie(b);
  EXPECT_EQ(b->show, 28);
  EXPECT_EQ(b->sx, 0.0f);
  EXPECT_EQ(b->sy, 0.0f);
}

TEST_F(BaddiePassTest, SquidRestsAfterFiveHundredAndDrawsOnlyFromItsRest) {
  auto b = Baddie(kSquid, 100, 100);
  b->squirlytick = 499;
  b->sx = 4;
  b->shifted = 1;
  const int before = platform::RndSeed();
  AnimateBaddie(b);  // age 500: still active
  EXPECT_EQ(b->squirly, 0);
  EXPECT_EQ(b->sx, 4.0f);
  b->show = 11;
  AnimateBaddie(b);  // age 501: rests, still on its moving cycle this pass
  EXPECT_EQ(b->squirly, 1);
  EXPECT_EQ(b->sx, 0.0f);
  EXPECT_EQ(b->shifted, 0.0f);
  EXPECT_EQ(b->show, 0);
  EXPECT_EQ(platform::RndSeed(), before) << "no draw while active or on the first resting pass";

  Replay r(platform::RndSeed());
  for (int age = 502; age <= 560; ++age) {
    b->sx = 4;
    AnimateBaddie(b);
    EXPECT_EQ(b->show, r.Rand(12, 19));
    EXPECT_EQ(b->sx, 0.0f) << "the rest zeroes the cruise speed anew each pass";
  }
  EXPECT_EQ(platform::RndSeed(), r.state()) << "one draw a pass up to age 560";
  AnimateBaddie(b);  // age 561: the first wake draw
  const int frame = r.Rand(12, 19);
  const int wake = r.Rand(0, 60);
  if (wake == 1) r.Rand(2, 5);
  EXPECT_EQ(b->show, frame);
  EXPECT_EQ(platform::RndSeed(), r.state());
}

TEST_F(BaddiePassTest, WakingSquidSplitsOffAMirroredCopy) {
  const int state = WakingState(2);
  ASSERT_NE(state, 0);
  auto b = Baddie(kSquid, 300, 200, -1, 2.0f);
  b->squirly = 1;
  b->squirlytick = 600;
  b->sy = 3;
  b->floored = 1;
  platform::SeedRnd(state);
  AnimateBaddie(b);
  ASSERT_EQ(baddies.Count(), 2);
  auto clone = baddies.Last();
  EXPECT_EQ(b->squirly, 0);
  EXPECT_EQ(b->squirlytick, 0);
  EXPECT_EQ(b->size, 2.0f);
  EXPECT_EQ(clone->d, 1);
  EXPECT_EQ(clone->size, 1.0f);
  EXPECT_EQ(clone->squirly, 0);
  EXPECT_EQ(clone->squirlytick, 0);
  EXPECT_EQ(clone->t, kSquid);
  EXPECT_EQ(clone->x, 300.0f);
  EXPECT_EQ(clone->y, 200.0f);
  EXPECT_EQ(clone->sy, 3.0f);
  EXPECT_EQ(clone->floored, 1);
  EXPECT_EQ(clone->sx, 0.0f);
  EXPECT_EQ(clone->show, b->show);
  EXPECT_GE(clone->show, 12);
  EXPECT_LE(clone->show, 19);
}

TEST_F(BaddiePassTest, WakingChoiceFiveGrowsUnlessBossSized) {
  const int state = WakingState(5);
  ASSERT_NE(state, 0);
  struct Case {
    float size, after;
    int count;
  } cases[] = {{1.0f, 2.0f, 1}, {0.5f, 1.5f, 1}, {3.5f, 4.5f, 1}, {4.0f, 4.0f, 2}};
  for (const Case& c : cases) {
    baddies.Clear();
    auto b = Baddie(kSquid, 300, 200, 1, c.size);
    b->squirly = 1;
    b->squirlytick = 561;
    platform::SeedRnd(state);
    AnimateBaddie(b);
    EXPECT_EQ(b->size, c.after) << c.size;
    EXPECT_EQ(baddies.Count(), c.count) << c.size;
    EXPECT_EQ(b->squirly, 0);
  }
}

TEST_F(BaddiePassTest, NoCloneOnceTheListHoldsFiveHundred) {
  const int cloning = WakingState(3), growing = WakingState(5);
  ASSERT_NE(cloning, 0);
  ASSERT_NE(growing, 0);
  struct Case {
    int others;  // baddies before the Squid
    int state;
    int count;  // baddies after its wake
    float size;
  } cases[] = {
      {498, cloning, 500, 1.0f},  // 499 held: the clone is the 500th
      {499, cloning, 500, 1.0f},  // 500 held: no clone
      {799, cloning, 800, 1.0f},
      {499, growing, 500, 2.0f},  // growing is not held back
  };
  for (const Case& c : cases) {
    baddies.Clear();
    for (int i = 0; i < c.others; ++i) Baddie(kBat, 50, 50);
    auto b = Baddie(kSquid, 300, 200);
    b->squirly = 1;
    b->squirlytick = 600;
    platform::SeedRnd(c.state);
    Replay r(c.state);
    r.Rand(12, 19);
    r.Rand(0, 60);
    r.Rand(2, 5);
    AnimateBaddie(b);
    EXPECT_EQ(baddies.Count(), c.count) << c.others;
    EXPECT_EQ(b->size, c.size) << c.others;
    EXPECT_EQ(b->squirly, 0) << "it wakes all the same";
    EXPECT_EQ(platform::RndSeed(), r.state()) << "the same draws at the cap";
  }
}

TEST_F(BaddiePassTest, CloneIsSteppedInTheSamePassOnlyWhenItsParentWasNotLast) {
  const int state = WakingState(3);
  ASSERT_NE(state, 0);
  for (bool squidFirst : {true, false}) {
    baddies.Clear();
    gfx->Clear();
    if (!squidFirst) Baddie(kBat, 50, 50);
    auto squid = Baddie(kSquid, 300, 200);
    if (squidFirst) Baddie(kBat, 50, 50);
    squid->squirly = 1;
    squid->squirlytick = 600;
    platform::SeedRnd(state);
    BaddiePass();
    ASSERT_EQ(baddies.Count(), 3);
    auto clone = baddies.Last();
    if (squidFirst) {
      EXPECT_EQ(clone->show, 0) << "stepped: the increase takes the rest frame out of the moving cycle";
      EXPECT_EQ(Sprites().size(), 3u);
    } else {
      EXPECT_GE(clone->show, 12) << "not stepped until the next pass";
      EXPECT_EQ(Sprites().size(), 2u);
    }
  }
}

TEST_F(BaddiePassTest, MotionByGameSpeedWithGravityFromTheNextPass) {
  struct Case {
    float sx, shifted, sy, gravity, x, y, wantX, wantY, wantSy;
  } cases[] = {
      {4, 0, 0, 0, 100, 100, 102.8f, 100, 0.84f},
      {0, 1, 0, 0, 100, 100, 99.3f, 100, 0.84f},  // a Ted carried by its platform
      {0, 0, 0, 1.5f, 100, 100, 100, 100, 1.89f},
      {0, 0, 0, -0.6f, 100, 100, 100, 100, 0.42f},
      {0, 0, 10, 0, 100, 0, 100, 7, 10.84f},
      {0, 0, 31, 0, 100, 0, 100, 21.7f, 31.84f},  // falling at the old High Gravity cap
  };
  for (const Case& c : cases) {
    die b;
    b.sx = c.sx;
    b.shifted = c.shifted;
    b.sy = c.sy;
    b.x = c.x;
    b.y = c.y;
    ExtraGravity = c.gravity;
    MoveBaddie(b);
    EXPECT_FLOAT_EQ(b.x, c.wantX);
    EXPECT_FLOAT_EQ(b.y, c.wantY);
    EXPECT_FLOAT_EQ(b.sy, c.wantSy);
  }
}

TEST_F(BaddiePassTest, ScreenWrapsByOneBandWidth) {
  fw::gamespeed = 0.0f;  // positions as given
  struct Case {
    int w, h;
    float x, y, wantX, wantY;
  } cases[] = {
      {1280, 960, -64.0f, -64.0f, -64.0f, -64.0f},   {1280, 960, 1280.0f, 960.0f, 1280.0f, 960.0f},
      {1280, 960, -64.5f, 100, 1279.5f, 100},        {1280, 960, 1280.5f, 100, -63.5f, 100},
      {1600, 900, 1601.0f, 100, -63.0f, 100},        {1280, 960, 100, 960.5f, 100, -63.5f},
      {1280, 960, 100, -64.5f, 100, 959.5f},         {1280, 960, 1312.0f, 100, -32.0f, 100},
      {1280, 960, 1500.0f, 100, 156.0f, 100},        {1280, 960, 3000.0f, 100, 1656.0f, 100},
  };
  for (const Case& c : cases) {
    Screen(c.w, c.h);
    die b;
    b.x = c.x;
    b.y = c.y;
    MoveBaddie(b);
    EXPECT_FLOAT_EQ(b.x, c.wantX) << c.x;
    EXPECT_FLOAT_EQ(b.y, c.wantY) << c.y;
  }
}

TEST_F(BaddiePassTest, DrawnWithItsBottomCentreKeptAtAnySizeAndFacing) {
  struct Case {
    float size;
    int d, wantX, wantY;
  } cases[] = {{1, 1, 100, 200}, {1, -1, 164, 200}, {2, 1, 68, 136}, {2, -1, 196, 136},
               {4, 1, 4, 8},     {0.5f, 1, 116, 232}, {0.5f, -1, 148, 232}};
  for (const Case& c : cases) {
    gfx->Clear();
    die b;
    b.t = kBat;
    b.x = 100;
    b.y = 200;
    b.d = c.d;
    b.size = c.size;
    DrawBaddie(b, BaddieDrawSetUp(b));
    auto draws = gfx->Of(DrawRecord::Image);
    ASSERT_EQ(draws.size(), 2u);
    const DrawRecord& body = draws[0];
    const DrawRecord& glow = draws[1];
    EXPECT_EQ(body.image, gfx2);
    EXPECT_EQ(glow.image, gfx2G);
    EXPECT_FLOAT_EQ(body.sx, c.d * c.size);
    EXPECT_FLOAT_EQ(body.sy, c.size);
    EXPECT_FLOAT_EQ(body.cx - 32 * body.sx, float(c.wantX)) << c.size << " " << c.d;
    EXPECT_FLOAT_EQ(body.cy - 32 * body.sy, float(c.wantY)) << c.size << " " << c.d;
    EXPECT_FLOAT_EQ(body.cx, 132.0f) << "centred on x + 32";
    EXPECT_FLOAT_EQ(body.cy + 32 * c.size, 264.0f) << "bottom on y + 64";
    EXPECT_FLOAT_EQ(glow.cx, body.cx);
    EXPECT_FLOAT_EQ(glow.alpha, 0.5f);
    EXPECT_EQ(body.r + body.g + body.b, 3 * 255);
  }
  gfx->Clear();
  die b;
  b.t = kBat;
  b.x = -10.5f;
  b.y = 200.2f;
  b.d = 1;
  b.size = 1;
  DrawBaddie(b, BaddieDrawSetUp(b));
  const DrawRecord body = gfx->Of(DrawRecord::Image)[0];
  EXPECT_FLOAT_EQ(body.cx - 32, -10.0f) << "truncated toward zero";
  EXPECT_FLOAT_EQ(body.cy - 32, 200.0f);
}

TEST_F(BaddiePassTest, FrameByKindAndCounter) {
  struct Case {
    int t, show, frame;
  } cases[] = {{kBat, 0, 0},       {kBat, 27, 6},       {kTed, 7, 13},     {kTed, 12, 16},
               {kSquisher, 13, 26}, {kWyvern, 3, 30},   {kWyvern, 22, 35}, {kSquid, 11, 45},
               {kSquid, 19, 49},    {kCarrier, 15, 87}, {kSquished, 28, 28}};
  for (const Case& c : cases) {
    gfx->Clear();
    die b;
    b.t = c.t;
    b.show = c.show;
    b.d = 1;
    b.size = 1;
    DrawBaddie(b, BaddieLook{});
    auto draws = gfx->Of(DrawRecord::Image);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].frame, c.frame) << c.t << " " << c.show;
    EXPECT_EQ(draws[1].frame, c.frame);
  }
}

TEST_F(BaddiePassTest, SquishedSquisherFadesOverSixtyOnePassesThenLeaves) {
  fw::gamespeed = 0.7f;
  auto b = Baddie(kSquished, 400, 300, -1);
  auto other = Baddie(kBat, 100, 100);
  for (int k = 1; k <= 61; ++k) {
    gfx->Clear();
    BaddiePass();
    auto s = Sprites();
    ASSERT_EQ(s.size(), 2u) << k;
    EXPECT_EQ(s[0].frame, 28);
    EXPECT_FLOAT_EQ(s[0].alpha, float((61 - k) / 60.0)) << k;
    EXPECT_FLOAT_EQ(s[1].alpha, 1.0f) << "every other baddie at full alpha";
    EXPECT_EQ(b->hop, k);
    EXPECT_EQ(baddies.Count(), k < 61 ? 2 : 1) << k;
  }
  EXPECT_EQ(baddies.First(), other);
  EXPECT_FLOAT_EQ(b->y, 300.0f) << "it neither falls nor walks";
  EXPECT_FLOAT_EQ(b->x, 400.0f);
}

TEST_F(BaddiePassTest, SpeedsForTheNextPassByKind) {
  struct Case {
    int t, d, show, floored;
    float sy, gravity;
    float wantSx, wantSy;
    int wantShow;
  } cases[] = {
      {kBat, -1, 5, 0, 0.84f, 0, -4, 0.84f, 5},
      {kBat, 1, 5, 0, 0.84f, 0, 4, 0.84f, 5},
      {kSquid, -1, 5, 0, 0.84f, 0, -4, 0.84f, 5},
      {kSquished, 1, 28, 0, 0.84f, 0, 4, 0.84f, 28},
      {kSquisher, -1, 5, 0, 0.84f, 0, -1.3333334f, 0.84f, 5},
      {kWyvern, -1, 5, 0, 0.84f, 1.5f, -2, 0, 5},
      {kCarrier, 1, 5, 0, 0.84f, 0, 2, 0, 5},
      {kTed, 1, 6, 1, 0.84f, 0, 0, -8, 6},      // the hop
      {kTed, 1, 6, 0, 0.84f, 0, 0, 0.84f, 6},   // not on a tile: no hop
      {kTed, 1, 3, 0, -2.0f, 0, 0, -2, 6},      // rising
      {kTed, 1, 3, 0, 1.5f, 0, 0, 1.5f, 3},     // near the top
      {kTed, 1, 3, 1, 1.89f, 1.5f, 0, 1.89f, 11},  // High Gravity: falls fast, never hops
      {kBat, 1, 5, 0, 16.84f, 0, 4, 16, 5},     // the fall cap
      {kBat, 1, 5, 0, 16.0f, 0, 4, 16, 5},
      {kBat, 1, 5, 0, 32.89f, 1.5f, 4, 31, 5},
      {kBat, 1, 5, 0, 16.84f, -0.6f, 4, 10, 5},
      {kBat, 1, 5, 0, -30.0f, -0.6f, 4, -30, 5},
  };
  for (const Case& c : cases) {
    die b;
    b.t = c.t;
    b.d = c.d;
    b.show = c.show;
    b.floored = c.floored;
    b.sy = c.sy;
    b.size = 2;
    ExtraGravity = c.gravity;
    CruiseBaddie(b);
    EXPECT_EQ(b.sx, c.wantSx) << c.t;
    EXPECT_FLOAT_EQ(b.sy, c.wantSy) << c.t << " " << c.sy;
    EXPECT_EQ(b.show, c.wantShow) << c.t;
  }
}

TEST_F(BaddiePassTest, PassResetsTheDrawingStateAndClosesEveryTurn) {
  fw::SetCol(10, 20, 30, 0.3f);
  fw::SetRot(45);
  BaddiePass();  // nothing to step
  int r, g, b;
  platform::GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 3 * 255);
  EXPECT_FLOAT_EQ(platform::GetRotation(), 0.0f);

  auto ted = Baddie(kTed, 100, 100);
  ted->floored = 1;
  ted->shifted = 1.5f;
  auto flat = Baddie(kSquished, 200, 100);
  flat->hop = 59;  // reaches 60: kept
  auto gone = Baddie(kSquished, 300, 100);
  gone->hop = 60;  // reaches 61: removed
  BaddiePass();
  EXPECT_EQ(ted->floored, 0);
  EXPECT_EQ(ted->shifted, 0.0f);
  EXPECT_FLOAT_EQ(ted->x, 100.0f - 1.5f * 0.7f);
  ASSERT_EQ(baddies.Count(), 2);
  EXPECT_EQ(baddies.Last(), flat);
}
