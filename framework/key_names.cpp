// The display names of input codes that the options panel's binding buttons
// and the title screen's start prompt show.
#include <map>

#include "framework/controls.h"
#include "platform/text.h"

namespace fw {
using namespace platform;

namespace {

const std::map<int, std::string>& KeyNames() {
  static const std::map<int, std::string> names = [] {
    std::map<int, std::string> m = {
        {1, "Left Mousebutton"}, {2, "Right Mousebutton"}, {3, "Middle Mousebutton"},
        {8, "Backspace"}, {9, "Tab"}, {12, "Clear"}, {13, "Return"}, {19, "Pause"},
        {20, "CapsLock"}, {27, "Escape"}, {32, "Space"},
        {33, "Page Up"}, {34, "Page Down"}, {35, "End"}, {36, "Home"}, {37, "Left"}, {38, "Up"},
        {39, "Right"}, {40, "Down"}, {41, "Select"}, {42, "Print"}, {43, "Execute"},
        {44, "Screen"}, {45, "Insert"}, {46, "Delete"},
        {91, "Sys Left"}, {92, "Sys Right"},
        {106, "*"}, {107, "+"}, {109, "-"}, {110, "."}, {111, "/"},
        {144, "NumLock"}, {145, "ScrollLock"},
        {160, "LShift"}, {161, "RShift"}, {162, "LControl"}, {163, "RControl"}, {164, "LAlt"},
        {165, "RAlt"}, {173, "Mute"}, {174, "Volume Down"}, {175, "Volume Up"},
        {186, ";"}, {187, "="}, {188, ","}, {189, "-"}, {190, "."}, {191, "/"}, {192, "'"},
        {219, "["}, {220, "\\"}, {221, "]"}, {222, "#"}, {223, "`"}, {226, "\\"},
    };
    for (int d = 0; d <= 9; ++d) m[48 + d] = m[96 + d] = Str(d);
    for (int l = 0; l < 26; ++l) m[65 + l] = std::string(1, char('A' + l));
    for (int f = 1; f <= 12; ++f) m[111 + f] = "F" + Str(f);
    return m;
  }();
  return names;
}

}  // namespace

std::string KeyName(int code) {
  const auto& names = KeyNames();
  auto it = names.find(code);
  if (it != names.end()) return it->second;
  static const char* const kAxisNames[] = {"Y-", "Y+", "X-", "X+", "Z-", "Z+",
                                           "U-", "U+", "V-", "V+", "R-", "R+"};
  int c = code % 50;
  if (c >= 0 && c <= 11) return kAxisNames[c];
  if (c == 20) return "Up";
  if (c == 25) return "Right";
  if (c == 28) return "Down";
  if (c == 23) return "Left";
  return Str(c - 30);
}

}  // namespace fw
