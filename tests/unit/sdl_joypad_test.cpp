// Joypads through the real SDL path, on SDL's own virtual pads: the axis, hat
// and button readings, InitJoypads and the input codes read from them, a pad
// control bound and named in the options panel, and player 2 playing a game
// on a pad.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame_fixture.h"
#include "framework/controls.h"
#include "framework/options_panel.h"
#include "framework/tables.h"
#include "game/play_game.h"
#include "game/tables.h"
#include "platform/input.h"
#include "platform/input_joypad.h"
#include "platform/testing/virtual_pads.h"

using namespace fwtest;
using namespace platform;
namespace t = platform::testing;

namespace {

// SDL's axis numbers as the game names them.
enum SdlAxis { kX, kY, kZ, kR, kU, kV };

// One control of one pad moved away from rest, and the one code it holds.
struct Move {
  enum Kind { kAxis, kHat, kButton } kind;
  int port, which, value;  // SDL's axis and raw value, hat bits, or button number
  int code;
};

// Port 0: a stick with six axes, twenty buttons and a hat, everything resting at 0.
// Port 1: a gamepad with twelve buttons and no hat, whose triggers (U and V) rest at -1.
class SdlPads : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    input = nullptr;  // the SDL input replaces the scripted one
    pads = std::make_unique<t::VirtualPads>(std::vector<t::VirtualPadShape>{
        {"Virtual Stick", 6, 20, 1, false}, {"Virtual Gamepad", 6, 12, 0, true}});
    if (!pads->Failure().empty()) GTEST_SKIP() << pads->Failure();
  }
  void TearDown() override {
    pads.reset();
    FrameTest::TearDown();
  }
  // Each change is read in a later millisecond, so the query that reads it pumps SDL's events.
  void Axis(int port, int axis, int16_t v) { pads->Axis(port, axis, v), clock.now += 1; }
  void Button(int port, int b, bool down) { pads->Button(port, b, down), clock.now += 1; }
  void Hat(int bits) { pads->Hat(0, static_cast<uint8_t>(bits)), clock.now += 1; }
  // The pad codes (300..399) that read as held now.
  static std::set<int> Held() {
    std::set<int> held;
    for (int code = 300; code < 400; ++code)
      if (fw::key(code)) held.insert(code);
    return held;
  }
  // Away from rest, or back to it.
  void Apply(const Move& m, bool away) {
    const int rest = m.port == 1 && m.which >= kU ? -32768 : 0;
    if (m.kind == Move::kAxis) Axis(m.port, m.which, static_cast<int16_t>(away ? m.value : rest));
    if (m.kind == Move::kHat) Hat(away ? m.value : 0);
    if (m.kind == Move::kButton) Button(m.port, m.which, away);
  }
  // A caption drawn on player 2's up button in the options panel: beside its
  // corner for an axis or the hat, in its middle for a button.
  bool Captioned(const std::string& name) const {
    for (const DrawRecord& r : gfx.Of(DrawRecord::Text)) {
      const float cx = r.x + int(r.w) / 2, cy = r.y + int(r.h) / 2;
      if (r.text == name && ((cx == 300 && cy == 180) || (cx == 324 && cy == 204))) return true;
    }
    return false;
  }

  std::unique_ptr<t::VirtualPads> pads;
};

using Reading = float (*)(int);
const Reading kBySdlAxis[6] = {JoyX, JoyY, JoyZ, JoyR, JoyU, JoyV};

TEST_F(SdlPads, AxesRunFromMinusOneToOneInSdlOrderXYZRUV) {
  struct Case {
    int16_t raw;
    float want;
  };
  const Case cases[] = {
      {-32768, -1}, {32767, 1}, {-16384, -16384 / 32767.0f}, {8192, 8192 / 32767.0f}, {0, 0}};
  for (int axis = kX; axis <= kV; ++axis) {
    for (Case c : cases) {
      Axis(0, axis, c.raw);
      for (int other = kX; other <= kV; ++other)
        EXPECT_FLOAT_EQ(kBySdlAxis[other](0), other == axis ? c.want : 0.0f)
            << "SDL axis " << axis << " at " << c.raw << ", read as axis " << other;
    }
  }
  for (int axis = kX; axis <= kV; ++axis)
    EXPECT_EQ(kBySdlAxis[axis](1), axis >= kU ? -1.0f : 0.0f) << "the gamepad at rest, axis " << axis;
  EXPECT_EQ(JoyX(2), 0.0f) << "no third pad";
}

TEST_F(SdlPads, HatGivesClockwiseFractionsFromUpAndMinusOneCentred) {
  struct Case {
    int bits;
    float want;
  };
  const Case cases[] = {
      {HAT_UP, 0},      {HAT_UP | HAT_RIGHT, 0.125f},  {HAT_RIGHT, 0.25f}, {HAT_DOWN | HAT_RIGHT, 0.375f},
      {HAT_DOWN, 0.5f}, {HAT_DOWN | HAT_LEFT, 0.625f}, {HAT_LEFT, 0.75f},  {HAT_UP | HAT_LEFT, 0.875f},
      {0, -1},
  };
  EXPECT_EQ(JoyHat(0), -1.0f);
  for (Case c : cases) {
    Hat(c.bits);
    EXPECT_EQ(JoyHat(0), c.want) << c.bits;
    EXPECT_EQ(JoyHat(1), 0.0f) << "a pad without a hat reads 0";
  }
}

TEST_F(SdlPads, ButtonsZeroToNineteen) {
  EXPECT_EQ(JoyButtonCaps(0), 0xFFFFF);
  EXPECT_EQ(JoyButtonCaps(1), 0xFFF);
  for (int b = 0; b < 20; ++b) {
    Button(0, b, true);
    for (int k = 0; k < 21; ++k)
      EXPECT_EQ(JoyDown(k, 0), k == b ? 1 : 0) << "button " << b << " held, read " << k;
    EXPECT_EQ(JoyDown(b, 1), 0) << "the other pad";
    Button(0, b, false);
    EXPECT_EQ(JoyDown(b, 0), 0);
  }
  Button(1, 11, true);
  EXPECT_EQ(JoyDown(11, 1), 1);
  EXPECT_EQ(JoyDown(12, 1), 0);
}

TEST_F(SdlPads, InitJoypadsReadsNamesButtonsRestValuesAndHats) {
  Axis(1, kY, 16384);  // the gamepad's stick held half down at start-up
  EXPECT_EQ(JoyCount(), 2);
  fw::InitJoypads();
  EXPECT_EQ(fw::StickCount, 2);
  EXPECT_EQ(fw::Stick[1], "Virtual Stick");
  EXPECT_EQ(fw::Stick[2], "Virtual Gamepad");
  EXPECT_EQ(fw::StickBut[1], 0xFFFFF);
  EXPECT_EQ(fw::StickBut[2], 0xFFF);
  const float rest1[] = {fw::StickX[1], fw::StickY[1], fw::StickZ[1],
                         fw::StickR[1], fw::StickU[1], fw::StickV[1]};
  const float rest2[] = {fw::StickX[2], fw::StickY[2], fw::StickZ[2],
                         fw::StickR[2], fw::StickU[2], fw::StickV[2]};
  for (int axis = kX; axis <= kV; ++axis) {
    EXPECT_EQ(rest1[axis], 0.0f) << axis;
    EXPECT_FLOAT_EQ(rest2[axis], axis == kY ? 16384 / 32767.0f : axis >= kU ? -1.0f : 0.0f) << axis;
  }
  EXPECT_EQ(fw::StickHat[1], 1);
  EXPECT_EQ(fw::StickHat[2], 0);
  EXPECT_EQ(fw::StickOn[1], 1);
  EXPECT_EQ(fw::StickOn[2], 1);
  EXPECT_EQ(fw::StickOn[3], 0);
}

std::vector<Move> EveryControl() {
  std::vector<Move> moves = {
      {Move::kAxis, 0, kY, -32768, 300},  {Move::kAxis, 0, kY, 32767, 301},
      {Move::kAxis, 0, kX, -32768, 302},  {Move::kAxis, 0, kX, 32767, 303},
      {Move::kAxis, 0, kZ, -32768, 304},  {Move::kAxis, 0, kZ, 32767, 305},
      {Move::kAxis, 0, kU, -32768, 306},  {Move::kAxis, 0, kU, 32767, 307},
      {Move::kAxis, 0, kV, -32768, 308},  {Move::kAxis, 0, kV, 32767, 309},
      {Move::kAxis, 0, kR, -32768, 310},  {Move::kAxis, 0, kR, 32767, 311},
      {Move::kHat, 0, 0, HAT_UP, 320},    {Move::kHat, 0, 0, HAT_LEFT, 323},
      {Move::kHat, 0, 0, HAT_RIGHT, 325}, {Move::kHat, 0, 0, HAT_DOWN, 328},
      {Move::kAxis, 1, kX, -32768, 352},  {Move::kAxis, 1, kY, -32768, 350},
      {Move::kAxis, 1, kU, 32767, 357},   {Move::kAxis, 1, kV, 0, 359},  // a trigger pulled half way
      {Move::kButton, 1, 11, 1, 391},
  };
  for (int b = 0; b < 20; ++b) moves.push_back({Move::kButton, 0, b, 1, 330 + b});
  return moves;
}

TEST_F(SdlPads, EachControlHoldsItsCodeThroughKeyAndPlayKey) {
  fw::InitJoypads();
  EXPECT_EQ(Held(), std::set<int>{}) << "at rest, the gamepad's triggers included";
  for (const Move& m : EveryControl()) {
    fw::KeyV[20 + 5] = m.code;  // player 2's right
    Apply(m, true);
    EXPECT_EQ(Held(), std::set<int>{m.code}) << m.code;
    EXPECT_EQ(fw::PlayKey(5, 2), 1) << m.code;
    EXPECT_EQ(fw::PlayKey(5, 1), 0) << m.code;
    Apply(m, false);
    EXPECT_EQ(fw::PlayKey(5, 2), 0) << m.code;
  }
  EXPECT_EQ(Held(), std::set<int>{});
}

TEST_F(SdlPads, OptionsPanelCapturesAPadControlAndNamesIt) {
  struct Case {
    Move move;
    std::string name;
  };
  const Case cases[] = {
      {{Move::kAxis, 1, kY, -32768, 350}, "Y-"}, {{Move::kAxis, 1, kU, 32767, 357}, "U+"},
      {{Move::kAxis, 0, kR, 32767, 311}, "R+"},  {{Move::kHat, 0, 0, HAT_RIGHT, 325}, "Right"},
      {{Move::kButton, 0, 5, 1, 335}, "5"},      {{Move::kButton, 1, 11, 1, 391}, "11"},
  };
  fw::InitJoypads();
  fw::OptionScreen = 1, fw::optin = 20;
  fw::mx = 300 + 10, fw::my = 20 + 160 + 10;  // on player 2's up button
  for (const Case& c : cases) {
    fw::KeyV[20] = 0;
    Apply(c.move, true);
    fw::Option();
    EXPECT_EQ(fw::KeyV[20], c.move.code) << c.name;
    Apply(c.move, false);
    gfx.Clear();
    fw::Option();
    EXPECT_EQ(fw::KeyV[20], c.move.code) << "kept once let go: " << c.name;
    EXPECT_EQ(fw::KeyName(fw::KeyV[20]), c.name);
    EXPECT_TRUE(Captioned(c.name)) << c.name;
  }
  EXPECT_TRUE(Drew("Virtual Stick"));  // the pad list
  EXPECT_TRUE(Drew("Virtual Gamepad"));
}

TEST_F(SdlPads, PlayerTwoRunsAndJumpsOnAPad) {
  struct Stop {};
  struct Seen {
    float x1, y1, x2, y2, sy2;
  };
  // Player 2 on the gamepad: the stick to move, button 0 to throw, button 1 to jump.
  const int binding[][2] = {{0, 350}, {3, 352}, {5, 353}, {8, 351}, {10, 380}, {11, 381}};
  for (auto [slot, code] : binding) fw::KeyV[20 + slot] = code;
  fw::InitJoypads();
  fw::GameMode = 0;   // "Calm"
  fw::GameFlags = 0;  // "Classic"
  fw::GameLevel = 1;  // two players
  fw::InGame = 1;
  std::vector<Seen> seen;
  gfx.onFlip = [&] {
    auto ps = game::players.ToVector();
    seen.push_back({ps[0]->x, ps[0]->y, ps[1]->x, ps[1]->y, ps[1]->sy});
    const size_t n = seen.size();
    if (n == 60) pads->Axis(1, kX, 32767);  // the stick pushed right
    if (n == 90) pads->Axis(1, kX, 0);
    if (n == 120) pads->Button(1, 1, true);  // jump
    if (n == 150) throw Stop{};
  };
  EXPECT_THROW(game::PlayGame(), Stop);
  ASSERT_EQ(seen.size(), 150u);

  const Seen& landed = seen[59];
  EXPECT_EQ(landed.y2, seen[30].y2) << "both players stand on the start floor";
  EXPECT_EQ(landed.y2, landed.y1);
  EXPECT_EQ(landed.x2, 2 * 1280 / 5);
  EXPECT_GT(seen[89].x2, landed.x2 + 100) << "player 2 ran right";
  EXPECT_EQ(seen[119].x2, seen[110].x2) << "and stopped when the stick came back";
  float top = seen[119].y2;
  for (size_t f = 120; f < 150; ++f) top = std::min(top, seen[f].y2);
  EXPECT_LT(top, seen[119].y2 - 50) << "player 2 jumped";
  EXPECT_EQ(seen[120].sy2, -20.0f) << "launched on the pass after the press";
  for (size_t f = 59; f < seen.size(); ++f) {
    EXPECT_EQ(seen[f].x1, 1280 / 5) << "player 1 stays where it landed";
    EXPECT_EQ(seen[f].y1, landed.y1);
  }
}

}  // namespace
