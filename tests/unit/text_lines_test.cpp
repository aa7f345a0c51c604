// The one rule that splits every outside text file into lines.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/text_lines.h"

using platform::TextLines;
using Lines = std::vector<std::string>;

namespace {
Lines Split(const std::string& bytes, size_t longest = TextLines::kWholeLines) {
  TextLines lines;
  lines.Split(bytes, longest);
  return Lines(lines.begin(), lines.end());
}

// The rule as plainly as it can be said, byte by byte.
Lines Plainly(const std::string& bytes) {
  const bool lfEnds = bytes.find('\n') != std::string::npos;
  Lines out;
  std::string line;
  bool open = false;
  for (char c : bytes) {
    open = true;
    if (c == '\0' || c == (lfEnds ? '\n' : '\r')) {
      out.push_back(line);
      line.clear();
      open = false;
    } else if (c != '\r') {
      line += c;
    }
  }
  if (open) out.push_back(line);
  return out;
}
}  // namespace

TEST(TextLines, OneRuleForEveryLineEnd) {
  using std::string_literals::operator""s;
  const std::pair<std::string, Lines> cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"\n", {""}},
      {"a\n\nb", {"a", "", "b"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"Width=1024\rHeight=768\n", {"Width=1024Height=768"}},  // an LF in the file: a lone CR is dropped
      {"Key=5,\r77\r\n", {"Key=5,77"}},
      {"x\r\ny\rz\r\n\r\r\n", {"x", "yz", ""}},
      {"a\rb\rc\r", {"a", "b", "c"}},  // no LF anywhere: old Mac line ends
      {"a\r\rb", {"a", "", "b"}},
      {"a\0b\nc"s, {"a", "b", "c"}},
      {"a\0b\rc"s, {"a", "b", "c"}},
      {"a\0\0b"s, {"a", "", "b"}},
      {"\0"s, {""}},
  };
  for (const auto& [bytes, want] : cases) {
    EXPECT_EQ(Split(bytes), want) << testing::PrintToString(bytes);
    EXPECT_EQ(Plainly(bytes), want) << testing::PrintToString(bytes);
  }
}

TEST(TextLines, AgreesWithTheRuleOnRandomBytes) {
  std::mt19937 pick(7);
  const char alphabet[] = {'a', 'b', '\r', '\n', '\0', '|'};
  for (int trial = 0; trial < 5000; ++trial) {
    std::string bytes(pick() % 40, ' ');
    for (char& c : bytes) c = alphabet[pick() % (trial % 2 ? 6 : 3)];  // odd trials only may hold an LF
    ASSERT_EQ(Split(bytes), Plainly(bytes)) << testing::PrintToString(bytes);
  }
}

TEST(TextLines, ALongLineKeepsItsFirstBytes) {
  EXPECT_EQ(Split("abcdef\nxy\r\nabc", 3), (Lines{"abc", "xy", "abc"}));
  EXPECT_EQ(Split("a\rb\rcd\n", 3), (Lines{"abc"}));  // dropped CRs take no room
  EXPECT_EQ(Split("abcdef\rxy", 3), (Lines{"abc", "xy"}));
}
