// Input codes against scripted input: which codes read as held, the joypad
// thresholds and hat sectors, the capture order of GetKey, and PlayKey.
#include <gtest/gtest.h>

#include "framework/controls.h"
#include "framework/settings.h"
#include "framework/tables.h"
#include "platform/testing/scripted_input.h"

using namespace fw;
using platform::testing::PadState;

namespace {
class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    in = &platform::testing::UseScriptedInput();
    ClearPads();
    DefaultOptions();
  }
  void TearDown() override {
    ClearPads();
    platform::testing::UseSdlInput();
  }
  static void ClearPads() {
    StickCount = 0;
    for (int n = 0; n < 5; ++n) {
      Stick[n].clear();
      StickBut[n] = StickHat[n] = StickOn[n] = 0;
      StickX[n] = StickY[n] = StickZ[n] = StickU[n] = StickV[n] = StickR[n] = 0;
    }
  }
  // Pads at rest (hat centred), then read once by InitJoypads.
  PadState& Pads(int count, int buttons = 20) {
    in->Pads().assign(size_t(count), PadState{});
    for (auto& p : in->Pads()) p.buttons = buttons;
    InitJoypads();
    return in->Pads()[0];
  }
  PadState& Pad(int n) { return in->Pads()[size_t(n - 1)]; }
  platform::testing::ScriptedInput* in = nullptr;
};
}  // namespace

TEST_F(Controls, JoypadsAreReadOnce) {
  in->Pads().assign(5, PadState{});
  in->Pads()[0].name = "First";
  in->Pads()[0].y = 0.2f;
  in->Pads()[1].hasHat = false;
  in->Pads()[2].hat = 0.25f;  // held away from centre at start-up: no hat controls
  InitJoypads();
  EXPECT_EQ(StickCount, 4);
  EXPECT_EQ(Stick[1], "First");
  EXPECT_FLOAT_EQ(StickY[1], 0.2f);
  EXPECT_EQ(StickBut[1], (1 << 12) - 1);
  EXPECT_EQ((std::vector<int>{StickHat[1], StickHat[2], StickHat[3], StickHat[4]}),
            (std::vector<int>{1, 0, 0, 1}));
  EXPECT_EQ((std::vector<int>{StickOn[1], StickOn[2], StickOn[3], StickOn[4]}), (std::vector<int>(4, 1)));
}

TEST_F(Controls, KeysOutsideTenTo254NeverHold) {
  for (int k : {8, 9, 10, 65, 254, 255}) in->Press(k);
  for (int code : {0, 8, 9, 255, 299, -1, 256}) EXPECT_EQ(key(code), 0) << code;
  for (int code : {10, 65, 254}) EXPECT_EQ(key(code), 1) << code;
  EXPECT_EQ(key(66), 0);
}

TEST_F(Controls, AxisThresholdsFromTheRestValue) {
  Pads(1).y = 0.2f;
  InitJoypads();
  const std::pair<float, std::pair<int, int>> rows[] = {
      {-0.11f, {1, 0}}, {-0.09f, {0, 0}}, {0.2f, {0, 0}}, {0.49f, {0, 0}}, {0.51f, {0, 1}}, {1, {0, 1}}};
  for (auto [y, held] : rows) {
    Pad(1).y = y;
    EXPECT_EQ(std::pair(key(300), key(301)), held) << y;
  }
  Pad(1).r = 0.5f;  // R is the last axis, up: control 11
  EXPECT_EQ(key(311), 1);
  EXPECT_EQ(key(310), 0);
}

TEST_F(Controls, HatSectors) {
  Pads(1);
  struct Row { float hat; int up, right, down, left; };
  const Row rows[] = {{-1, 0, 0, 0, 0},    {0, 1, 0, 0, 0},      {0.125f, 1, 1, 0, 0}, {0.25f, 0, 1, 0, 0},
                      {0.375f, 0, 1, 1, 0}, {0.5f, 0, 0, 1, 0},   {0.625f, 0, 0, 1, 1}, {0.75f, 0, 0, 0, 1},
                      {0.875f, 1, 0, 0, 1}};
  for (const Row& r : rows) {
    Pad(1).hat = r.hat;
    EXPECT_EQ((std::vector<int>{key(320), key(325), key(328), key(323)}),
              (std::vector<int>{r.up, r.right, r.down, r.left}))
        << r.hat;
  }
  StickHat[1] = 0;  // a pad without hat controls
  Pad(1).hat = 0;
  EXPECT_EQ(key(320), 0);
  EXPECT_EQ(GetKey(), 0);
}

TEST_F(Controls, ButtonsAndAbsentPads) {
  Pads(2);
  Pad(1).held = 1u << 19;
  EXPECT_EQ(key(349), 1);
  EXPECT_EQ(GetKey(), 0);  // button 19 reads as held but is never captured
  Pad(1).held = 1u << 18;
  EXPECT_EQ(GetKey(), 348);
  Pad(2).held = 1;
  StickOn[2] = 0;
  EXPECT_EQ(key(380), 0);
  Pad(1).held = 0;
  EXPECT_EQ(GetKey(), 0);  // pad 2 is skipped while switched off
  StickOn[2] = 1;
  EXPECT_EQ(GetKey(), 380);
  for (int code : {312, 321, 329, 450, 499, 500, 1 << 30}) EXPECT_EQ(key(code), 0) << code;
}

TEST_F(Controls, CaptureOrder) {
  Pads(2);
  in->Press(90);
  in->Press(65);
  Pad(1).held = 1;
  EXPECT_EQ(GetKey(), 65);  // the lowest key, before any joypad control
  in->Press(122);
  EXPECT_EQ(GetKey(), 0);   // F11 held: nothing is captured
  in->Release(122);
  in->Press(123);
  EXPECT_EQ(GetKey(), 0);
  in->Release(123);
  in->Release(90);
  in->Release(65);
  EXPECT_EQ(GetKey(), 330);
  Pad(1).hat = 0.5f;
  EXPECT_EQ(GetKey(), 328);  // the hat before the buttons
  Pad(1).hat = 0.375f;
  EXPECT_EQ(GetKey(), 330);  // a diagonal captures nothing
  Pad(1).x = -1;
  EXPECT_EQ(GetKey(), 302);  // an axis before the hat
  Pad(1) = PadState{};
  Pad(1).buttons = 20;
  Pad(2).z = 1;
  EXPECT_EQ(GetKey(), 355);
  StickBut[2] = -1;          // a negative capability tests no buttons
  Pad(2).z = 0;
  Pad(2).held = 1;
  EXPECT_EQ(GetKey(), 0);
}

TEST_F(Controls, PlayKeyReadsTheBinding) {
  in->Press(90);
  EXPECT_EQ(PlayKey(10, 1), 1);
  EXPECT_EQ(PlayKey(10, 2), 0);  // unbound
  KeyV[30] = 90;
  EXPECT_EQ(PlayKey(10, 2), 1);
  EXPECT_EQ(PlayKey(10, 7), 0);  // no such player
  EXPECT_EQ(PlayKey(-30, 1), 0);
}
