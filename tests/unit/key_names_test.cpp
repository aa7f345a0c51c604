// Every row of the key-name table, and the joypad rule for every other code.
#include <gtest/gtest.h>

#include "framework/controls.h"

using namespace fw;

TEST(KeyNames, EveryTableRow) {
  std::vector<std::pair<int, std::string>> rows = {
      {1, "Left Mousebutton"}, {2, "Right Mousebutton"}, {3, "Middle Mousebutton"}, {8, "Backspace"},
      {9, "Tab"}, {12, "Clear"}, {13, "Return"}, {19, "Pause"}, {20, "CapsLock"}, {27, "Escape"},
      {32, "Space"}, {33, "Page Up"}, {34, "Page Down"}, {35, "End"}, {36, "Home"}, {37, "Left"},
      {38, "Up"}, {39, "Right"}, {40, "Down"}, {41, "Select"}, {42, "Print"}, {43, "Execute"},
      {44, "Screen"}, {45, "Insert"}, {46, "Delete"}, {91, "Sys Left"}, {92, "Sys Right"}, {106, "*"},
      {107, "+"}, {109, "-"}, {110, "."}, {111, "/"}, {144, "NumLock"}, {145, "ScrollLock"},
      {160, "LShift"}, {161, "RShift"}, {162, "LControl"}, {163, "RControl"}, {164, "LAlt"}, {165, "RAlt"},
      {173, "Mute"}, {174, "Volume Down"}, {175, "Volume Up"}, {186, ";"}, {187, "="}, {188, ","},
      {189, "-"}, {190, "."}, {191, "/"}, {192, "'"}, {219, "["}, {220, "\\"}, {221, "]"}, {222, "#"},
      {223, "`"}, {226, "\\"}};
  for (int d = 0; d <= 9; ++d) {
    rows.push_back({48 + d, std::to_string(d)});
    rows.push_back({96 + d, std::to_string(d)});
  }
  for (int l = 0; l < 26; ++l) rows.push_back({65 + l, std::string(1, char('A' + l))});
  for (int f = 1; f <= 12; ++f) rows.push_back({111 + f, "F" + std::to_string(f)});
  ASSERT_EQ(rows.size(), 114u);
  for (auto& [code, name] : rows) EXPECT_EQ(KeyName(code), name) << code;
}

TEST(KeyNames, JoypadRuleForEveryOtherCode) {
  const std::pair<int, const char*> rows[] = {
      {0, "Y-"},   {10, "R-"},   {47, "17"},   {300, "Y-"},  {301, "Y+"}, {302, "X-"}, {303, "X+"},
      {304, "Z-"}, {305, "Z+"},  {306, "U-"},  {307, "U+"},  {308, "V-"}, {309, "V+"}, {310, "R-"},
      {311, "R+"}, {312, "-18"}, {320, "Up"},  {323, "Left"}, {325, "Right"}, {328, "Down"},
      {329, "-1"}, {330, "0"},   {349, "19"},  {93, "13"},   {124, "-6"}, {499, "19"}, {-5, "-35"},
  };
  for (auto [code, name] : rows) EXPECT_EQ(KeyName(code), name) << code;
}
