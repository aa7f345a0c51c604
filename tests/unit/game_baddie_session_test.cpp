// Baddies on real platform rows, the platform pass and the baddie pass run
// pass after pass as the play loop runs them: Ted's hop on the spot and a
// squished Squisher that rides its scrolling row while it fades out.
#include <gtest/gtest.h>

#include <vector>

#include "game/passes/passes.h"
#include "platform_support.h"

using namespace game;

namespace {
class BaddieSession : public gametest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    draw->FakeImage("NMERaw.png", 640, 640);
    draw->FakeImage("NMEGlow.png", 640, 640);
    gfx2 = platform::LoadAnimImage("NMERaw.png", 64, 64, 0, 100, 3);
    gfx2G = platform::LoadAnimImage("NMEGlow.png", 64, 64, 0, 100, 3);
    ExtraGravity = 0.0f;
    Row(kWhiteRow, 1000, 100, 0);  // one open white row: the level goes on
  }
  void TearDown() override {
    gfx2 = gfx2G = 0;
    PlatformTest::TearDown();
  }
  static std::shared_ptr<die> Standing(int t, const form& row) {
    auto b = std::make_shared<die>();
    b->t = t;
    b->d = 1;
    b->size = 1;
    b->x = row.x;
    b->y = row.y - 56;
    baddies.AddLast(b);
    return b;
  }
  static void Pass() {
    PlatformPass();
    BaddiePass();
  }
};
}  // namespace

TEST_F(BaddieSession, TedHopsOnTheSpotEveryTwentySevenPasses) {
  auto row = Row(kColouredRow, 300, 500, 2);
  row->spawned = 1;
  auto ted = Standing(kTed, *row);
  const float standing = ted->y;
  std::vector<int> hops, landings;
  float top = standing;
  for (int pass = 1; pass <= 120; ++pass) {
    const bool up = ted->y != standing;
    Pass();
    if (ted->sy == -8.0f) hops.push_back(pass);
    if (up && ted->y == standing) landings.push_back(pass);
    if (ted->y < top) top = ted->y;
  }
  ASSERT_GE(hops.size(), 3u);
  EXPECT_EQ(hops[1] - hops[0], 27);
  EXPECT_EQ(hops[2] - hops[1], 27);
  ASSERT_GE(landings.size(), 1u);
  EXPECT_EQ(landings[0] - hops[0], 19) << "back on its tile";
  EXPECT_NEAR(double(standing - top), 29.5, 0.5);
  EXPECT_FLOAT_EQ(ted->x, 300.0f) << "it never walks";
}

TEST_F(BaddieSession, SquishedSquisherRidesItsRowWhileItFades) {
  auto row = Row(kColouredRow, 600, 500, 2);
  row->spd = 2;  // carry 1 a pass at gamespeed 1
  row->spawned = 1;
  auto flat = Standing(kSquished, *row);
  const float start = flat->x;
  for (int pass = 1; pass <= 60; ++pass) {
    Pass();
    EXPECT_FLOAT_EQ(flat->y, row->y - 56) << pass;
  }
  EXPECT_NEAR(double(start - flat->x), 60 * 0.7, 1e-3);
  EXPECT_NEAR(double(flat->x - row->x), 0.0, 1e-3) << "moved exactly as far as its row";
  EXPECT_EQ(baddies.Count(), 1);
  Pass();
  EXPECT_TRUE(baddies.Empty());
}
