// The note alphabet and the stereo setter.
#include <string>
#include <utility>
#include <vector>

#include "qzvm_fixture.h"

namespace {

TEST(QzvmNotes, EveryKeyInBothCases) {
  const std::vector<std::pair<char, float>> keys = {
      {'z', 0.0f},   {'s', 0.5295f}, {'x', 0.561f},  {'d', 0.5945f}, {'c', 0.63f},  {'v', 0.6675f},
      {'g', 0.707f}, {'b', 0.749f},  {'h', 0.7935f}, {'n', 0.841f},  {'j', 0.891f}, {'m', 0.944f},
      {'q', 1.0f},   {'2', 1.059f},  {'w', 1.122f},  {'3', 1.189f},  {'e', 1.26f},  {'r', 1.335f},
      {'5', 1.414f}, {'t', 1.498f},  {'6', 1.587f},  {'y', 1.682f},  {'7', 1.782f}, {'u', 1.888f},
      {'i', 2.0f},   {'9', 2.118f},  {'o', 2.244f},  {'0', 2.378f},  {'p', 2.52f},  {'[', 2.67f},
      {'=', 2.828f}, {']', 2.996f}};
  for (const auto& [key, value] : keys) {
    EXPECT_EQ(QZVM_NoteVal(std::string(1, key)), value) << key;
    char upper = (key >= 'a' && key <= 'z') ? static_cast<char>(key - 32) : key;
    EXPECT_EQ(QZVM_NoteVal(std::string(1, upper)), value) << upper;
  }
}

TEST(QzvmNotes, OctaveRowsAreExactHalvesAndDoubles) {
  const std::string lower = "sxdcvgbhnjm", middle = "2w3er5t6y7u";
  for (size_t i = 0; i < lower.size(); ++i)
    EXPECT_EQ(QZVM_NoteVal(lower.substr(i, 1)) * 2.0f, QZVM_NoteVal(middle.substr(i, 1))) << lower[i];
  const std::string upper = "i9o0p[=]", base = "q2w3er5t";
  for (size_t i = 0; i < upper.size(); ++i)
    EXPECT_EQ(QZVM_NoteVal(upper.substr(i, 1)), QZVM_NoteVal(base.substr(i, 1)) * 2.0f) << upper[i];
}

TEST(QzvmNotes, EverythingElseIsNoNote) {
  for (const std::string& text :
       {std::string(), std::string(" "), std::string("1"), std::string("4"), std::string("8"),
        std::string("qq"), std::string("q "), std::string("Z"), std::string("-"), std::string("\xe9"),
        std::string(1, '\0'), std::string("{")})
    EXPECT_EQ(QZVM_NoteVal(text), 0.0f) << testing::PrintToString(text);
}

TEST(QzvmNotes, PanSetsTheSeparation) {
  EXPECT_EQ(QZVM_Pan(-0.75f), 0);
  EXPECT_EQ(QZVM_StereoSeperation, -0.75f);
}

}  // namespace
