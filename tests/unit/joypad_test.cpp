// Joypad readings from a fake raw joystick source: axis scaling and order,
// hat sectors, button masks, and pads or parts that are missing.
#include <gtest/gtest.h>

#include "platform/input_joypad.h"

using namespace platform;

namespace {

struct FakePad {
  std::string name = "Fake";
  std::vector<int16_t> axes = std::vector<int16_t>(6, 0);
  std::vector<bool> buttons = std::vector<bool>(12, false);
  std::vector<uint8_t> hats = {0};
};

class FakeSource : public JoystickSource {
 public:
  std::vector<FakePad> pads;
  int Count() override { return static_cast<int>(pads.size()); }
  std::string Name(int port) override { return pads[port].name; }
  int Axes(int port) override { return static_cast<int>(pads[port].axes.size()); }
  int Buttons(int port) override { return static_cast<int>(pads[port].buttons.size()); }
  int Hats(int port) override { return static_cast<int>(pads[port].hats.size()); }
  int16_t Axis(int port, int axis) override { return pads[port].axes[axis]; }
  bool Button(int port, int button) override { return pads[port].buttons[button]; }
  uint8_t Hat(int port, int hat) override { return pads[port].hats[hat]; }
};

}  // namespace

TEST(Joypad, AxisValuesRunFromMinusOneToOne) {
  struct Case {
    int16_t raw;
    float want;
  };
  for (Case c : {Case{0, 0.0f}, Case{32767, 1.0f}, Case{-32767, -1.0f}, Case{-32768, -1.0f},
                 Case{16384, 16384.0f / 32767.0f}, Case{-9830, -9830.0f / 32767.0f}})
    EXPECT_FLOAT_EQ(AxisValue(c.raw), c.want) << c.raw;
}

TEST(Joypad, RawAxesZeroToFiveAreXYZRUV) {
  FakeSource src;
  src.pads.resize(1);
  src.pads[0].axes = {1000, 2000, 3000, 4000, 5000, 6000};
  JoypadReader r(src);
  const JoyAxis order[] = {JoyAxis::X, JoyAxis::Y, JoyAxis::Z, JoyAxis::R, JoyAxis::U, JoyAxis::V};
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(r.Axis(0, order[i]), (i + 1) * 1000 / 32767.0f) << i;
  src.pads[0].axes.resize(2);  // a pad with only X and Y
  EXPECT_EQ(r.Axis(0, JoyAxis::Y), 2000 / 32767.0f);
  EXPECT_EQ(r.Axis(0, JoyAxis::Z), 0.0f);
  EXPECT_EQ(r.Axis(0, JoyAxis::V), 0.0f);
}

TEST(Joypad, HatBitsGiveClockwiseFractionsFromUp) {
  struct Case {
    uint8_t bits;
    float want;
  };
  const Case cases[] = {
      {0, -1.0f},
      {HAT_UP, 0.0f},
      {HAT_UP | HAT_RIGHT, 0.125f},
      {HAT_RIGHT, 0.25f},
      {HAT_DOWN | HAT_RIGHT, 0.375f},
      {HAT_DOWN, 0.5f},
      {HAT_DOWN | HAT_LEFT, 0.625f},
      {HAT_LEFT, 0.75f},
      {HAT_UP | HAT_LEFT, 0.875f},
      {HAT_UP | HAT_DOWN, -1.0f},             // opposite bits cancel
      {HAT_UP | HAT_DOWN | HAT_RIGHT, 0.25f},
      {HAT_LEFT | HAT_RIGHT | HAT_DOWN, 0.5f},
  };
  FakeSource src;
  src.pads.resize(1);
  JoypadReader r(src);
  for (const Case& c : cases) {
    src.pads[0].hats[0] = c.bits;
    EXPECT_EQ(r.Hat(0), c.want) << int(c.bits);
  }
  src.pads[0].hats.clear();  // no hat: reads 0, never centred
  EXPECT_EQ(r.Hat(0), 0.0f);
}

TEST(Joypad, ButtonCapsAndHeldButtons) {
  FakeSource src;
  src.pads.resize(2);
  JoypadReader r(src);
  struct Case {
    int buttons;
    int caps;
  };
  for (Case c : {Case{0, 0}, Case{4, 0xF}, Case{20, 0xFFFFF}, Case{32, -1}, Case{40, -1}}) {
    src.pads[1].buttons.assign(c.buttons, false);
    EXPECT_EQ(r.ButtonCaps(1), c.caps) << c.buttons;
  }
  src.pads[1].buttons.assign(12, false);
  src.pads[1].buttons[11] = true;
  EXPECT_TRUE(r.Button(1, 11));
  EXPECT_FALSE(r.Button(1, 10));
  EXPECT_FALSE(r.Button(1, 12));
  EXPECT_FALSE(r.Button(1, -1));
  EXPECT_FALSE(r.Button(0, 11));
}

TEST(Joypad, PortsPastTheCountReadAtRest) {
  FakeSource src;
  src.pads.resize(1);
  src.pads[0].name = "Only";
  JoypadReader r(src);
  EXPECT_EQ(r.Count(), 1);
  EXPECT_EQ(r.Name(0), "Only");
  for (int port : {-1, 1, 4}) {
    EXPECT_EQ(r.Name(port), "") << port;
    EXPECT_EQ(r.ButtonCaps(port), 0);
    EXPECT_FALSE(r.Button(port, 0));
    EXPECT_EQ(r.Axis(port, JoyAxis::X), 0.0f);
    EXPECT_EQ(r.Hat(port), 0.0f);
  }
}
