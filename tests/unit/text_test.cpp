#include <gtest/gtest.h>

#include "platform/text.h"

using namespace platform;

TEST(Text, SlicesCountFromOne) {
  EXPECT_EQ(Left("hello", 2), "he");
  EXPECT_EQ(Left("hi", 5), "hi");
  EXPECT_EQ(Right("hello", 3), "llo");
  EXPECT_EQ(Mid("hello", 2, 3), "ell");
  EXPECT_EQ(Mid("hello", 4), "lo");
  EXPECT_EQ(Mid("hello", 9, 2), "");
  EXPECT_EQ(Mid("hello", 0, 2), "h");
  EXPECT_EQ(Instr("a|b|c", "|"), 2);
  EXPECT_EQ(Instr("a|b|c", "|", 3), 4);
  EXPECT_EQ(Instr("abc", "x"), 0);
  EXPECT_EQ(Replace("a.b.c", ".", ""), "abc");
  EXPECT_EQ(Trim(" \t x y \r\n"), "x y");
  EXPECT_EQ(Upper("aBc1"), "ABC1");
  EXPECT_EQ(Lower("AbC1"), "abc1");
}

TEST(Text, ToIntTable) {
  struct Case { const char* in; int64_t out; };
  const Case cases[] = {
      {"", 0}, {"abc", 0}, {"  42", 42}, {"-17x", -17}, {"+8", 8},
      {"$1F", 31}, {"$ff", 255}, {"%101", 5}, {"%102", 2}, {"-+-", 0},
      {"12 34", 12}, {"\t-0", 0}, {"99999999999", 99999999999LL},
  };
  for (const auto& c : cases) EXPECT_EQ(ToLong(c.in), c.out) << c.in;
  EXPECT_EQ(ToInt("4294967297"), 1);  // low 32 bits
  // Far beyond 64 bits: wraps, never traps.
  (void)ToLong("999999999999999999999999999999999999");
  EXPECT_EQ(Str(-5), "-5");
}

TEST(Text, DegreesTrig) {
  EXPECT_NEAR(Sin(90), 1.0, 1e-12);
  EXPECT_NEAR(Cos(180), -1.0, 1e-12);
  EXPECT_EQ(Floor(-1.5), -2.0);
}
