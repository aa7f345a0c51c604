// The fixed table from SDL scancodes to the game's key codes, and the real
// input backend fed by made-up SDL events (no window needed).
#include <gtest/gtest.h>

#include <set>

#include "platform/input.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/testing/sdl_event_injection.h"
#include "platform/testing/scripted_input.h"

using namespace platform;
namespace t = platform::testing;

TEST(KeyTable, EveryRowByScancodeName) {
  struct Row {
    const char* name;
    int key;
  };
  const Row rows[] = {
      {"Backspace", 8}, {"Tab", 9}, {"Clear", 12}, {"Return", 13}, {"Keypad Enter", 13}, {"Pause", 19},
      {"CapsLock", 20}, {"Escape", 27}, {"Space", 32}, {"PageUp", 33}, {"PageDown", 34}, {"End", 35},
      {"Home", 36}, {"Left", 37}, {"Up", 38}, {"Right", 39}, {"Down", 40}, {"Select", 41}, {"Execute", 43},
      {"PrintScreen", 44}, {"Insert", 45}, {"Delete", 46}, {"Help", 47},
      {"0", 48}, {"1", 49}, {"2", 50}, {"3", 51}, {"4", 52}, {"5", 53}, {"6", 54}, {"7", 55}, {"8", 56}, {"9", 57},
      {"A", 65}, {"B", 66}, {"C", 67}, {"D", 68}, {"E", 69}, {"F", 70}, {"G", 71}, {"H", 72}, {"I", 73},
      {"J", 74}, {"K", 75}, {"L", 76}, {"M", 77}, {"N", 78}, {"O", 79}, {"P", 80}, {"Q", 81}, {"R", 82},
      {"S", 83}, {"T", 84}, {"U", 85}, {"V", 86}, {"W", 87}, {"X", 88}, {"Y", 89}, {"Z", 90},
      {"Left GUI", 91}, {"Right GUI", 92}, {"Application", 93},
      {"Keypad 0", 96}, {"Keypad 1", 97}, {"Keypad 2", 98}, {"Keypad 3", 99}, {"Keypad 4", 100},
      {"Keypad 5", 101}, {"Keypad 6", 102}, {"Keypad 7", 103}, {"Keypad 8", 104}, {"Keypad 9", 105},
      {"Keypad *", 106}, {"Keypad +", 107}, {"Keypad -", 109}, {"Keypad .", 110}, {"Keypad /", 111},
      {"F1", 112}, {"F2", 113}, {"F3", 114}, {"F4", 115}, {"F5", 116}, {"F6", 117}, {"F7", 118},
      {"F8", 119}, {"F9", 120}, {"F10", 121}, {"F11", 122}, {"F12", 123}, {"F13", 124}, {"F24", 135},
      {"Numlock", 144}, {"ScrollLock", 145},
      {"Left Shift", 160}, {"Right Shift", 161}, {"Left Ctrl", 162}, {"Right Ctrl", 163},
      {"Left Alt", 164}, {"Right Alt", 165},
      {"Mute", 173}, {"VolumeDown", 174}, {"VolumeUp", 175},
      {";", 186}, {"=", 187}, {",", 188}, {"-", 189}, {".", 190}, {"/", 191}, {"'", 192},
      {"[", 219}, {"\\", 220}, {"]", 221}, {"#", 222}, {"`", 223},
  };
  for (const Row& r : rows) EXPECT_EQ(sdl::KeyFromScancodeName(r.name), r.key) << r.name;
  EXPECT_EQ(sdl::KeyFromScancode(100), 226);  // the ISO key left of Z (SDL gives it no name)
  EXPECT_EQ(sdl::KeyFromScancodeName("no such key"), 0);
  EXPECT_EQ(sdl::KeyFromScancode(0), 0);
  EXPECT_EQ(sdl::KeyFromScancode(-5), 0);
  EXPECT_EQ(sdl::KeyFromScancode(100000), 0);
}

TEST(KeyTable, EveryNamedKeyOfTheGameIsReachable) {
  std::set<int> reachable;
  for (int sc = 0; sc < 1024; ++sc) reachable.insert(sdl::KeyFromScancode(sc));
  // The game's key names: every code but the mouse buttons 1..3 and 42 "Print",
  // a key PC keyboards do not have.
  std::vector<int> named = {8, 9, 12, 13, 19, 20, 27, 32, 91, 92, 106, 107, 109, 110, 111, 144, 145,
                            173, 174, 175, 226};
  for (int k = 33; k <= 46; ++k)
    if (k != 42) named.push_back(k);
  for (int k = 48; k <= 57; ++k) named.push_back(k);
  for (int k = 65; k <= 90; ++k) named.push_back(k);
  for (int k = 96; k <= 105; ++k) named.push_back(k);
  for (int k = 112; k <= 123; ++k) named.push_back(k);
  for (int k = 160; k <= 165; ++k) named.push_back(k);
  for (int k = 186; k <= 192; ++k) named.push_back(k);
  for (int k = 219; k <= 223; ++k) named.push_back(k);
  for (int k : named) EXPECT_TRUE(reachable.count(k)) << k;
}

namespace {
class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t::UseSdlInput();
    if (!t::StartSdlEvents()) GTEST_SKIP() << "SDL events will not start";
    FlushKeys();
    while (AppTerminate()) {}
  }
  void TearDown() override { t::StopSdlEvents(); }
};
}  // namespace

TEST_F(SdlInputTest, KeysCountPressesButNotRepeats) {
  t::InjectKey("Left Alt", true);
  t::InjectKey("Left Alt", true, true);
  t::InjectKey("Left Alt", true, true);
  EXPECT_EQ(KeyDown(164), 1);
  EXPECT_EQ(KeyHit(164), 1);
  t::InjectKey("Left Alt", false);
  EXPECT_EQ(KeyDown(164), 0);
  t::InjectKey("Keypad Enter", true);
  t::InjectKey("Keypad Enter", false);
  EXPECT_EQ(KeyDown(13), 0);
  EXPECT_EQ(KeyHit(13), 1);  // pressed and released between two polls still counts
}

TEST_F(SdlInputTest, CharactersComeFromTextAndFromEditingKeys) {
  t::InjectText("h\xC3\xA9\xE2\x82\xAC!");  // h, e-acute, euro sign (not Latin-1), !
  t::InjectKey("Backspace", true);
  t::InjectKey("Backspace", true, true);  // typing repeats
  t::InjectKey("Return", true);
  t::InjectKey("Escape", true);
  t::InjectKey("A", true);  // letters arrive as text, not from the key
  for (int want : {int('h'), 0xE9, int('!'), 8, 8, 13, 27, 0}) EXPECT_EQ(GetChar(), want);
}

TEST_F(SdlInputTest, MouseButtonsAreNumberedLeftRightMiddle) {
  t::InjectMouseButton(1, true);
  t::InjectMouseButton(3, true);
  t::InjectMouseButton(2, true);
  t::InjectMouseButton(2, false);
  EXPECT_EQ(MouseDown(1), 1);
  EXPECT_EQ(MouseDown(2), 1);  // SDL's right button
  EXPECT_EQ(MouseDown(3), 0);
  EXPECT_EQ(MouseHit(3), 1);   // SDL's middle button
}

TEST_F(SdlInputTest, QuitAndWindowCloseAreTerminateRequests) {
  t::InjectQuit();
  EXPECT_EQ(AppTerminate(), 1);
  EXPECT_EQ(AppTerminate(), 0);
  t::InjectWindowClose();
  EXPECT_EQ(AppTerminate(), 1);
}

TEST_F(SdlInputTest, ListenersSeeEveryEventAfterTheInputLayer) {
  int seen = 0, held = -1;
  int id = sdl::AddEventListener([&](const SDL_Event&) { ++seen, held = KeyDown(65); });
  t::InjectKey("A", true);
  t::InjectQuit();
  EXPECT_EQ(AppTerminate(), 1);
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(held, 1);
  sdl::RemoveEventListener(id);
  t::InjectQuit();
  AppTerminate();
  EXPECT_EQ(seen, 2);
}

TEST_F(SdlInputTest, EventsDoNotReachScriptedInput) {
  t::UseScriptedInput();
  t::InjectKey("Z", true);
  sdl::PollEvents();  // as the window code may do
  EXPECT_EQ(KeyDown(90), 0);
  t::UseSdlInput();
}
