// The options panel and its widgets, one pass at a time with the pointer
// placed directly: the slide, mode stepping, volume snapping, binding
// capture, the option buttons' states, the joypad list and "Apply".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "frame_fixture.h"
#include "framework/controls.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame_service.h"
#include "framework/options_panel.h"
#include "platform/graphics.h"
#include "platform/input.h"

using namespace fw;
using namespace fwtest;

namespace {

class OptionsPanel : public FrameTest {
 protected:
  void Open() { OptionScreen = 1, optin = 20; }
  void PointAt(int x, int y) { mx = x, my = y; }
  // Images of the icon strip drawn this pass with the given frame.
  std::vector<DrawRecord> Icons(int frame) const {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : gfx.Of(DrawRecord::Image))
      if (r.image == CommonIcons && r.frame == frame) out.push_back(r);
    return out;
  }
  const DrawRecord* TextNamed(const std::string& t) const {
    for (const DrawRecord& r : gfx.log)
      if (r.kind == DrawRecord::Text && r.text == t) return &r;
    return nullptr;
  }
};

TEST_F(OptionsPanel, SlidesInTenPassesAndBackAlongTheSameSteps) {
  OptionScreen = 1;
  std::vector<int> seen;
  for (int pass = 0; pass < 11; ++pass) {
    Option();
    seen.push_back(optin);
  }
  EXPECT_EQ(seen, (std::vector<int>{-268, -236, -204, -172, -140, -108, -76, -44, -12, 20, 20}));
  OptionScreen = 0;
  for (int pass = 0; pass < 3; ++pass) Option();
  OptionScreen = 1;  // a toggle half way turns it back
  Option();
  EXPECT_EQ(optin, -44);
  OptionScreen = 0;
  for (int pass = 0; pass < 10; ++pass) Option();
  EXPECT_EQ(optin, -300);
  gfx.Clear();
  Option();
  EXPECT_TRUE(gfx.log.empty());  // closed: nothing drawn
}

TEST_F(OptionsPanel, BackdropFollowsTheSlide) {
  Open();
  Option();
  auto rects = gfx.Of(DrawRecord::Rect);
  ASSERT_GE(rects.size(), 3u);
  EXPECT_EQ(rects[0].h, 320);
  EXPECT_EQ(rects[0].blend, platform::SHADEBLEND);
  EXPECT_EQ(rects[1].h, 318);
  EXPECT_EQ(rects[2].y, 318);
  EXPECT_EQ(rects[2].h, 2);
}

TEST_F(OptionsPanel, ModeSteppingWrapsAndOnlyWhileThePointerIsThere) {
  const int sizes[][2] = {{800, 600}, {1024, 768}, {1280, 720}, {1920, 1080}};
  MostResses = 4;
  for (int i = 0; i < 4; ++i) ResolutionW[i + 1] = sizes[i][0], ResolutionH[i + 1] = sizes[i][1];
  Options[4] = 4;
  Open();
  struct Step { int key, mouse, mode; };
  const Step steps[] = {{39, 0, 1}, {37, 0, 4}, {38, 0, 1}, {40, 0, 4}, {0, 1, 1}, {0, 2, 4}};
  PointAt(40, 20 + 110);  // on the mode text
  for (const Step& s : steps) {
    if (s.key) input->Press(s.key);
    if (s.mouse) input->PressMouse(s.mouse);
    Option();
    EXPECT_EQ(Options[4], s.mode);
    EXPECT_EQ(Options[5], sizes[s.mode - 1][0]);
    EXPECT_EQ(Options[6], sizes[s.mode - 1][1]);
    if (s.key) input->Release(s.key);
    if (s.mouse) input->ReleaseMouse(s.mouse);
  }
  PointAt(600, 600);  // elsewhere the keys are not even read
  input->Press(39);
  Option();
  EXPECT_EQ(Options[4], 4);
  PointAt(40, 20 + 110);
  Option();
  EXPECT_EQ(Options[4], 1);  // the press was still waiting
}

TEST_F(OptionsPanel, SlidersSnapTheirEnds) {
  Open();
  struct Case { int mouseX, stored; };
  const Case cases[] = {{999, 0}, {1003, 0}, {1004, 6}, {1048, 50}, {1092, 94}, {1093, 100}, {1097, 100},
                        {1098, 50}};  // 1098 lies outside: unchanged
  input->PressMouse(1);
  for (const Case& c : cases) {
    Options[13] = 50;
    PointAt(c.mouseX, 20 + 170 + 5);  // the Music slider
    Option();
    EXPECT_EQ(Options[13], c.stored) << c.mouseX;
  }
  input->ReleaseMouse(1);
  PointAt(0, 900);
  Options[11] = 3, Options[12] = 150;  // as read from a settings file
  Option();
  EXPECT_EQ(Options[11], 0);
  EXPECT_EQ(Options[12], 100);
  ASSERT_NE(TextNamed("Sounds : 150"), nullptr);  // the caption is drawn before the snap
}

TEST_F(OptionsPanel, SliderCaptionShowsTheNewValueAndTheKnobTheOld) {
  Open();
  input->PressMouse(1);
  PointAt(1000 - 2 + 30, 20 + 70 + 5);
  gfx.Clear();
  int v = OptionSlider(50, 1000, 90, "Master Volume");
  EXPECT_EQ(v, 30);
  ASSERT_NE(TextNamed("Master Volume : 30"), nullptr);
  auto knob = Icons(23);
  ASSERT_EQ(knob.size(), 1u);
  EXPECT_EQ(knob[0].x, 1000 + 50 - 9 + 8);  // top-left at x + old - 9, handle 8 further
  SetSize(3);
  gfx.Clear();
  input->ReleaseMouse(1);
  EXPECT_EQ(OptionSlider(150, 1000, 90, "Music"), 150);  // untouched values pass through
  float sx, sy;
  platform::GetScale(sx, sy);
  EXPECT_EQ(sx, 1);
  EXPECT_EQ(sy, 1);
}

TEST_F(OptionsPanel, BindingCapture) {
  struct Case { std::vector<int> held; int before, after; };
  const Case cases[] = {
      {{65}, 38, 65},        // a key binds
      {{8}, 38, 0},          // Backspace clears
      {{5}, 38, 38},         // codes up to 7 change nothing
      {{9}, 38, 9},          // Tab is a code above 8: stored
      {{123, 65}, 38, 38},   // nothing is captured while F12 is held
      {{}, 38, 38},
  };
  Open();
  PointAt(300 + 10, 30 + 10);  // player 1's up button
  for (const Case& c : cases) {
    KeyV[0] = c.before;
    input->Apply(Keys(c.held));
    Option();
    EXPECT_EQ(KeyV[0], c.after) << (c.held.empty() ? 0 : c.held[0]);
  }
  input->Apply(Keys({65}));
  KeyV[0] = 38;
  optin = -12, OptionScreen = 1;  // still sliding: no capture
  Option();
  EXPECT_EQ(optin, 20);
  PointAt(300 + 10, 30 + 10 - 32);
  KeyV[0] = 38;
  optin = -12;
  Option();
  EXPECT_EQ(KeyV[0], 38);
}

// Every binding button of the four player pages, by its place on the page:
// each captures into its own slot and no other, shows that slot's key name,
// and the settings file keeps the key under that slot.
TEST_F(OptionsPanel, EveryPlayersButtonsBindTheirOwnSlots) {
  struct Button { int dx, dy, action; };
  const Button page[] = {{50, 0, 0}, {0, 50, 3}, {100, 50, 5}, {50, 50, 8}, {225, 30, 11}, {190, 60, 10}};
  struct Bound { int slot, x, y, code; };  // the button's centre on the open panel
  std::vector<Bound> buttons;
  for (int p = 1; p <= 4; ++p) {
    int fx = p <= 2 ? 250 : 650, fy = 20 + (p % 2 == 1 ? 10 : 160);
    for (const Button& b : page) {
      int code = 65 + int(buttons.size());  // A, B, C, ... one key each
      buttons.push_back({(p - 1) * 20 + b.action, fx + b.dx + 24, fy + b.dy + 24, code});
    }
  }
  for (int& k : KeyV) k = 0;
  int want[100] = {};
  Open();
  for (const Bound& b : buttons) {
    PointAt(b.x, b.y);
    input->Apply(Keys({b.code}));
    Option();
    input->Apply(Keys({}));
    want[b.slot] = b.code;
    for (int s = 0; s < 100; ++s)
      ASSERT_EQ(KeyV[s], want[s]) << "slot " << s << " after the button of " << b.slot;
  }

  PointAt(0, 0);
  gfx.Clear();
  Option();
  for (const Bound& b : buttons) {
    const DrawRecord* caption = TextNamed(KeyName(b.code));
    ASSERT_NE(caption, nullptr) << b.slot;
    EXPECT_EQ(caption->x + int(caption->w) / 2, b.x) << b.slot;
    EXPECT_EQ(caption->y + int(caption->h) / 2, b.y) << b.slot;
  }

  SaveIni();
  std::istringstream ini(folder.Bytes("Setup.ini"));
  std::vector<std::string> keys;
  for (std::string l; std::getline(ini, l, '\n');)
    if (l.rfind("Key=", 0) == 0) keys.push_back(l.substr(0, l.find('\r')));
  std::sort(buttons.begin(), buttons.end(), [](const Bound& a, const Bound& b) { return a.slot < b.slot; });
  std::vector<std::string> written;
  for (const Bound& b : buttons)
    written.push_back("Key=" + std::to_string(b.slot) + "," + std::to_string(b.code));
  EXPECT_EQ(keys, written);
}

TEST_F(OptionsPanel, TabThatClosesThePanelIsNotBound) {
  Open();
  gfx.mouseX = 310, gfx.mouseY = 40;  // player 1's up button
  fps(60, 0, 0);                       // samples the pointer there
  KeyV[0] = 38;
  input->Press(9);
  fps(60, 0, 0);
  EXPECT_EQ(OptionScreen, 0);
  EXPECT_EQ(optin, -12);
  EXPECT_EQ(KeyV[0], 38);
}

TEST_F(OptionsPanel, WhileShownTheScreenBehindItReadsNoKey) {
  MostResses = 4;
  for (int i = 1; i <= 4; ++i) ResolutionW[i] = 600 + 100 * i, ResolutionH[i] = 500 + 100 * i;
  Options[4] = 1;
  input->Pads().resize(1);
  InitJoypads();
  KeyV[11] = 250 + 50 + 30;  // player 1's jump on the pad's button 0
  // What a screen reads in its pass before it ends the pass with fps: the
  // arrow itself, player 1's Right binding (the arrow), the pad binding, the
  // first control held, a Backspace press and a typed character.
  using Seen = std::vector<int>;
  auto pass = [&] {
    Seen seen{platform::KeyDown(39), PlayKey(5, 1), PlayKey(11, 1), GetKey(), platform::KeyHit(8)};
    seen.push_back(platform::GetChar());
    fps(60, 0, 0);
    return seen;
  };
  auto press = [&] {
    input->Press(39);
    input->Press(8);
    input->Type("x");
    input->Pads()[0].held = 1;
  };
  auto release = [&] {
    input->Release(39);
    input->Release(8);
    input->Pads()[0].held = 0;
  };
  const Seen nothing{0, 0, 0, 0, 0, 0}, everything{1, 1, 1, 8, 1, 'x'};
  gfx.mouseX = 40, gfx.mouseY = 130;  // on the resolution, where the arrows step the mode

  input->Press(9);
  pass();  // Tab opens the panel at the end of this pass
  input->Release(9);
  while (optin < 20) pass();
  press();
  EXPECT_EQ(pass(), nothing);
  EXPECT_EQ(Options[4], 2) << "the panel took the arrow";
  EXPECT_EQ(pass(), nothing);
  release();
  input->Press(9);
  pass();
  input->Release(9);
  EXPECT_EQ(OptionScreen, 0);
  press();
  while (optin > -300) EXPECT_EQ(pass(), nothing) << "still shown while it slides shut";
  release();
  EXPECT_EQ(pass(), nothing) << "what came in under the panel is dropped";
  press();
  EXPECT_EQ(pass(), everything);
  EXPECT_EQ(Options[4], 2);
}

TEST_F(OptionsPanel, JoypadControlsAreCapturedAsCodes) {
  input->Pads().resize(1);
  input->Pads()[0].held = 1u << 2;  // button 2
  InitJoypads();
  Open();
  PointAt(300 + 10, 30 + 10);
  Option();
  EXPECT_EQ(KeyV[0], 250 + 50 + 30 + 2);
}

TEST_F(OptionsPanel, BindingButtonLooks) {
  struct Case { int code, frame; bool centred; std::string caption; };
  const Case cases[] = {
      {0, 3, true, "?!"}, {65, 3, true, "A"}, {302, 9, false, "X-"}, {320, 8, false, "Up"},
      {330, 10, true, "0"}, {5, -1, true, ""}, {255, -1, true, ""}, {312, -1, true, ""},
  };
  PointAt(0, 0);
  for (const Case& c : cases) {
    KeyV[40] = c.code;
    gfx.Clear();
    ControlButton(40, 100, 200);
    auto images = gfx.Of(DrawRecord::Image);
    if (c.frame < 0) {
      EXPECT_TRUE(gfx.log.empty()) << c.code;
      continue;
    }
    ASSERT_EQ(images.size(), 2u) << c.code;  // the icon and its glow
    EXPECT_EQ(images[0].frame, c.frame);
    EXPECT_EQ(images[0].sx, 3);
    EXPECT_EQ(images[1].alpha, 0) << c.code;  // no glow while not highlighted
    const DrawRecord* t = TextNamed(c.caption);
    ASSERT_NE(t, nullptr) << c.code;
    float cx = t->x + int(t->w) / 2, cy = t->y + int(t->h) / 2;
    EXPECT_EQ(cx, c.centred ? 124 : 100) << c.code;
    EXPECT_EQ(cy, c.centred ? 224 : 200) << c.code;
  }
}

TEST_F(OptionsPanel, BoundControlHeldLightsTheButton) {
  KeyV[40] = 65;
  input->Press(65);
  PointAt(0, 0);
  ControlButton(40, 100, 200);
  auto images = gfx.Of(DrawRecord::Image);
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[1].alpha, 1);
}

TEST_F(OptionsPanel, OptionButtonStates) {
  struct Case { int v; std::vector<std::string> labels; int clicked; std::string shown; };
  const Case cases[] = {
      {0, {"Windowed", "Fullscreen"}, 1, "Windowed"},
      {1, {"Windowed", "Fullscreen"}, 0, "Fullscreen"},
      {5, {"Windowed", "Fullscreen"}, 0, "Windowed"},  // beyond its labels
      {0, {"Resolution"}, 0, "Resolution"},            // one state never changes
      {2, {"AUDIO"}, 0, "Audio Driver"},               // three drivers: 2 wraps to 0
      {1, {"AUDIO"}, 2, "Audio Driver"},
  };
  AuxDrivers = {"pulseaudio", "alsa", "Null"};
  optin = 20;
  for (const Case& c : cases) {
    std::vector<std::string> l = c.labels;
    l.resize(6);
    Options[9] = c.v;
    PointAt(40, 40 + 20 + 16);
    input->PressMouse(1);
    mh1 = platform::MouseHit(1);
    gfx.Clear();
    EXPECT_EQ(OptionButton(9, 30, 40, 13, l[0], l[1], l[2], l[3], l[4], l[5]), 1);
    EXPECT_EQ(Options[9], c.clicked) << c.shown << c.v;
    EXPECT_NE(TextNamed(c.shown), nullptr) << c.shown;
    ASSERT_EQ(Icons(13 + c.v).size(), 1u);  // at its state's frame
    EXPECT_EQ(gfx.Of(DrawRecord::Image).size(), 2u);  // and glowing
    input->ReleaseMouse(1);
  }
  ASSERT_NE(TextNamed("alsa"), nullptr);  // the second line of a two-line label
  PointAt(0, 0);
  mh1 = 1;
  Options[9] = 0;
  gfx.Clear();
  EXPECT_EQ(OptionButton(9, 30, 40, 13, "Windowed", "Fullscreen", "", "", "", ""), 0);
  EXPECT_EQ(Options[9], 0);
  EXPECT_EQ(Icons(13).size(), 1u);
  EXPECT_EQ(gfx.Of(DrawRecord::Image).size(), 1u);  // plain, no glow
}

TEST_F(OptionsPanel, JoypadListToggles) {
  StickCount = 1;
  Stick[1] = "Test Pad";
  StickOn[1] = 1;
  Open();
  PointAt(1000 + 3, 20 + 230 + 5);
  input->PressMouse(1);
  Option();
  EXPECT_EQ(StickOn[1], 0);
  EXPECT_EQ(mh1, 0);
  input->ReleaseMouse(1);
  gfx.Clear();
  Option();
  const DrawRecord* name = TextNamed("Test Pad");
  ASSERT_NE(name, nullptr);
  EXPECT_FLOAT_EQ(name->alpha, 0.2f);
  StickOn[1] = 1;
}

TEST_F(OptionsPanel, IconsGetFreshBudgets) {
  DrawMax[1] = DrawMax[2] = 10;
  DrawCount[1] = DrawCount[2] = 10;  // the screen beneath used them up
  Open();
  Option();
  EXPECT_FALSE(Icons(13).empty());
}

int loadGameCalls = 0;
int CountLoadGame() { return ++loadGameCalls; }

TEST_F(OptionsPanel, ApplySavesReopensAndTakesTheClick) {
  LoadGame = CountLoadGame;
  loadGameCalls = 0;
  StickCount = 1;
  Stick[1] = "Test Pad";
  StickOn[1] = 1;
  Open();
  platform::SetImageFont(Font[2]);
  PointAt(20, 20 + 262);
  input->PressMouse(1);
  std::filesystem::remove(folder.Files() / "Setup.ini");
  Option();
  LoadGame = nullptr;
  EXPECT_EQ(loadGameCalls, 1);
  EXPECT_EQ(OptionScreen, 0);
  EXPECT_EQ(mh1, 0);
  EXPECT_EQ(StickOn[1], 1);
  EXPECT_TRUE(std::filesystem::exists(folder.Files() / "Setup.ini"));
}

}  // namespace
