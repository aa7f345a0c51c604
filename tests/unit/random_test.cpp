#include <gtest/gtest.h>

#include "platform/random.h"

using namespace platform;

TEST(Random, KnownSequenceAfterSeed) {
  SeedRnd(12345);
  const int expected[] = {1, 5, 4, 4, 2, 6, 4, 6, 2, 3};
  for (int e : expected) EXPECT_EQ(Rand(1, 6), e);
}

TEST(Random, RawStepsFromStartState) {
  SeedRnd(4660);
  EXPECT_EQ(RndStep(), 224942860);
  EXPECT_EQ(RndStep(), 539475828);
}

TEST(Random, SeedEdgeValuesFallBackTo4660) {
  for (int seed : {0, 0x7FFFFFFF, static_cast<int>(0x80000000u), -1}) {
    SeedRnd(seed);
    int s = RndSeed();
    if (seed == -1) EXPECT_EQ(s, 4660);  // -1 AND 0x7FFFFFFF is 0x7FFFFFFF
    else EXPECT_EQ(s, 4660) << seed;
  }
  SeedRnd(0x80000005);
  EXPECT_EQ(RndSeed(), 5);
}

TEST(Random, RangesInBothArgumentOrders) {
  SeedRnd(99);
  for (int i = 0; i < 2000; ++i) {
    int a = Rand(3, 7), b = Rand(7, 3), c = Rand(5);
    EXPECT_GE(a, 3); EXPECT_LE(a, 7);
    EXPECT_GE(b, 3); EXPECT_LE(b, 7);
    EXPECT_GE(c, 1); EXPECT_LE(c, 5);
    double r = Rnd(2.0, -2.0);
    EXPECT_GE(r, -2.0); EXPECT_LT(r, 2.0);
  }
  EXPECT_EQ(Rand(4, 4), 4);
}
