#include <gtest/gtest.h>

#include <cmath>

#include "framework/text_utils.h"

using namespace fw;

TEST(SplitText, FieldTable) {
  struct Case { const char* text; const char* delim; int n; const char* out; };
  const Case cases[] = {
      {"", "|", 1, ""},          {"   ", "|", 1, ""},       {"", "|", 2, "-+-"},
      {"abc", "|", 1, "abc"},    {"abc", "|", 2, "-+-"},    {"abc", "|", 3, "-+-"},
      {"a||b", "|", 1, "a"},     {"a||b", "|", 2, ""},      {"a||b", "|", 3, "b"},
      {"a||b", "|", 4, "-+-"},   {"a|b", "|", 0, "a"},      {"a|b", "|", -3, "a"},
      {"Width = 800", "=", 1, "Width "}, {"Width = 800", "=", 2, " 800"},
      {" 1 | 2 ", "|", 1, "1 "}, {" 1 | 2 ", "|", 2, " 2"},
      {"a|b|c", "|", 2, "b"},    {"a|b|c", "|", 3, "c"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SplitText(c.text, c.delim, c.n, 0), c.out) << c.text << " #" << c.n;
  EXPECT_EQ(SplitText("a b|c", "|", 1, 1), "a");
  EXPECT_EQ(SplitText("a b|c", "|", 2, 1), "b");
}

TEST(Limits, ClampOrder) {
  EXPECT_EQ(Limit(5, 1, 3), 3);
  EXPECT_EQ(Limit(0, 1, 3), 1);
  EXPECT_EQ(Limit(2, 5, 1), 5);
  EXPECT_EQ(LimitF(NAN, 0.0f, 1.0f), 0.0f);
  EXPECT_EQ(LimitF(300.0f, 0.0f, 255.0f), 255.0f);
}

TEST(IniLine, KeyAndValue) {
  EXPECT_EQ(IniLeft(" width = 800 "), "WIDTH");
  EXPECT_EQ(IniRight(" width = 800 "), "800");
  EXPECT_EQ(IniRight("novalue"), "-+-");
}

TEST(Hex2Int, Digits) {
  EXPECT_EQ(Hex2Int("1F"), 31);
  EXPECT_EQ(Hex2Int("1f"), 16);
  EXPECT_EQ(Hex2Int("FFFFFFFF"), -1);
  EXPECT_EQ(Hex2Int("1FFFFFFFF"), -1);
  EXPECT_EQ(Hex2Int(""), 0);
}

TEST(XorMix, RoundTripAndOneCharacter) {
  for (std::string t : std::initializer_list<std::string>{"ab", "hello world", "Voltrick 2.2", std::string("\x01\xff\x80zz", 5)})
    EXPECT_EQ(XorDecrypt(XorEncrypt(t)), t);
  EXPECT_EQ(XorEncrypt("Q"), std::string(1, '\0'));
  EXPECT_EQ(XorEncrypt(""), "");
}

TEST(RunLength, EncodeDecode) {
  EXPECT_EQ(QZVrunch("aaabcc"), "CaAbBc");
  EXPECT_EQ(QZVrunch(std::string(60, 'q')), "zqHq");
  EXPECT_EQ(QZVrunch("abcdefghij"), "AaAbAcAdAeAfAgAhAiAj");
  EXPECT_EQ(QZVrunch("abcdefghijk"), "AaAbAcAdAeAfAgAhAiAj Ak");
  for (std::string t : std::initializer_list<std::string>{"a", "aaabcc", "  x  yy", "AAAAzzzz", std::string(200, 'z') + "A b"})
    EXPECT_EQ(QuZVrunch(QZVrunch(t)), t) << t;
  EXPECT_EQ(QuZVrunch(""), "");
  EXPECT_EQ(QuZVrunch("C"), "");
}
