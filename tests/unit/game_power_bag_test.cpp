// The power-up bag and blurme: the bag's contents, the order of picks and
// refills, and the after-image records put at the front of blurs.
#include <gtest/gtest.h>

#include <array>

#include "game/makers.h"
#include "game_support.h"

using namespace game;
using gametest::Replay;

TEST(PowerBag, RefillHoldsThreeOfEachKindAndDrawsThirty) {
  platform::SeedRnd(31337);
  Replay r = Replay::FromSeed(31337);
  std::array<int, 31> want{};
  for (int i = 1; i <= 30; ++i) want[i] = (i - 1) % 10 + 1;
  for (int i = 1; i <= 30; ++i) std::swap(want[i], want[r.Rand(1, 30)]);
  NewBag();
  EXPECT_EQ(BagO, 30);
  EXPECT_EQ(platform::RndSeed(), r.state());
  std::array<int, 11> count{};
  for (int i = 1; i <= 30; ++i) {
    EXPECT_EQ(BagOPower[i], want[i]) << i;
    ++count[BagOPower[i]];
  }
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(count[k], 3);
}

TEST(PowerBag, PicksRunFromSlot29AndRefillOnThe29th) {
  platform::SeedRnd(99);
  NewBag();
  std::array<int, 31> bag{};
  for (int i = 1; i <= 30; ++i) bag[i] = BagOPower[i];
  const int state = platform::RndSeed();
  for (int pick = 1; pick <= 28; ++pick) {
    EXPECT_EQ(NewPick(), bag[30 - pick]) << "pick " << pick;
    EXPECT_EQ(platform::RndSeed(), state) << "a plain pick draws nothing";
  }
  EXPECT_EQ(BagO, 2);
  const int kind = NewPick();  // the 29th refills and deals slot 30
  EXPECT_NE(platform::RndSeed(), state);
  EXPECT_EQ(BagO, 30);
  EXPECT_EQ(kind, BagOPower[30]);
  for (int pick = 0; pick < 200; ++pick) {
    const int k = NewPick();
    EXPECT_GE(k, 1);
    EXPECT_LE(k, 10);
  }
}

TEST(PowerBag, PickBeforeAnyBagRefillsFirst) {
  BagO = 0;
  for (int i = 0; i < 100; ++i) BagOPower[i] = 0;
  const int k = NewPick();
  EXPECT_GE(k, 1);
  EXPECT_LE(k, 10);
  EXPECT_EQ(BagO, 30);
}

TEST(AfterImages, BlurmePutsTheNewestFirstAndDrawsNothing) {
  platform::ClearList(blurs);
  const int state = platform::RndSeed();
  blurme(7, 100, 208, 3, 80, 80, 255);
  auto first = bl;
  blurme(9, -8, 5, 90, 1, 2, 3);
  EXPECT_EQ(platform::RndSeed(), state);
  const auto list = blurs.ToVector();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], bl);
  EXPECT_EQ(list[1], first);
  const ur& u = *first;
  EXPECT_EQ(u.img, 7);
  EXPECT_EQ(u.frm, 3);
  EXPECT_EQ(u.x, 100.0f);
  EXPECT_EQ(u.y, 208.0f);
  EXPECT_EQ(u.b, 255);
  EXPECT_EQ(u.ys, 0.2f);
  EXPECT_EQ(u.alp, 1.0f);
  EXPECT_EQ(u.s, 1.0f);
  EXPECT_EQ(u.t, 0);
  EXPECT_EQ(u.ang, 0.0f);
}
