// The polled input layer over scripted input: press counting, flushing, the
// character queue, quit requests, the per-pass and timed scripts, and one
// pump per millisecond.
#include <gtest/gtest.h>

#include <functional>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/testing/scripted_input.h"

using namespace platform;
using platform::testing::InputFrame;
using platform::testing::ScriptedInput;

namespace {
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClockSource(&clock);
    in = &platform::testing::UseScriptedInput();
  }
  void TearDown() override {
    platform::testing::UseSdlInput();
    SetClockSource(nullptr);
  }
  ManualClock clock;
  ScriptedInput* in = nullptr;
};
}  // namespace

TEST_F(InputTest, KeyHitCountsPressesSinceTheLastAsk) {
  EXPECT_EQ(KeyDown(65), 0);
  in->Press(65);
  in->Press(65);  // still held: not a second press
  EXPECT_EQ(KeyDown(65), 1);
  in->Release(65);
  in->Press(65);
  EXPECT_EQ(KeyHit(65), 2);
  EXPECT_EQ(KeyHit(65), 0);
  EXPECT_EQ(KeyDown(65), 1);
  EXPECT_EQ(KeyHit(66), 0);
}

TEST_F(InputTest, OutOfRangeCodesAreNeverHeld) {
  in->Press(0);
  in->Press(255);
  for (int code : {-1, 0, 256, 1000}) {
    EXPECT_EQ(KeyDown(code), 0) << code;
    EXPECT_EQ(KeyHit(code), 0) << code;
  }
  EXPECT_EQ(KeyDown(255), 1);
}

TEST_F(InputTest, FlushKeysClearsKeysHitsAndCharactersButNotTheMouse) {
  in->Press(13);
  in->Type("ab");
  in->PressMouse(1);
  FlushKeys();
  EXPECT_EQ(KeyDown(13), 0);  // a key held through the flush reads up until pressed again
  EXPECT_EQ(KeyHit(13), 0);
  EXPECT_EQ(GetChar(), 0);
  EXPECT_EQ(MouseDown(1), 1);
  EXPECT_EQ(MouseHit(1), 1);
  in->Release(13);
  in->Press(13);
  EXPECT_EQ(KeyHit(13), 1);
}

TEST_F(InputTest, GetCharGivesTypedCharactersInOrderThenZero) {
  in->Type(std::string("A\xE9", 2));
  in->TypeChar(8);
  in->TypeChar(13);
  in->TypeChar(27);
  in->TypeChar(300);  // outside Latin-1: dropped
  for (int want : {65, 0xE9, 8, 13, 27, 0, 0}) EXPECT_EQ(GetChar(), want);
}

TEST_F(InputTest, MouseButtonsCountClicks) {
  in->PressMouse(2);
  in->ReleaseMouse(2);
  in->PressMouse(2);
  EXPECT_EQ(MouseDown(2), 1);
  EXPECT_EQ(MouseDown(1), 0);
  EXPECT_EQ(MouseHit(2), 2);
  EXPECT_EQ(MouseHit(2), 0);
  EXPECT_EQ(MouseDown(0), 0);
  EXPECT_EQ(MouseHit(4), 0);
}

TEST_F(InputTest, AppTerminateReportsEachRequestOnce) {
  EXPECT_EQ(AppTerminate(), 0);
  in->RequestQuit();
  FlushKeys();  // not a key: survives the flush
  EXPECT_EQ(AppTerminate(), 1);
  EXPECT_EQ(AppTerminate(), 0);
}

TEST_F(InputTest, PassesApplyOneAtATime) {
  InputFrame a;
  a.keys = {37, 90};
  InputFrame b;
  b.keys = {90};
  b.mouse = {1};
  b.typed = "x";
  in->QueuePass(a);
  in->QueuePass(b);
  in->QueuePass(InputFrame{});
  ASSERT_TRUE(in->NextPass());
  EXPECT_EQ(KeyDown(37) + KeyDown(90), 2);
  ASSERT_TRUE(in->NextPass());
  EXPECT_EQ(KeyDown(37), 0);
  EXPECT_EQ(KeyHit(90), 1);  // held across two passes: one press
  EXPECT_EQ(MouseDown(1), 1);
  EXPECT_EQ(GetChar(), 'x');
  ASSERT_TRUE(in->NextPass());
  EXPECT_EQ(KeyDown(90) + MouseDown(1), 0);
  EXPECT_FALSE(in->NextPass());
}

TEST_F(InputTest, TimedFramesApplyWhenTheClockReachesThem) {
  InputFrame esc;
  esc.keys = {27};
  in->At(100, esc);
  in->At(150, InputFrame{});
  // A waiting loop that sleeps between polls sees the key come and go.
  int polls = 0;
  while (!KeyDown(27)) Delay(1), ++polls;
  EXPECT_EQ(clock.now, 100);
  while (KeyDown(27)) Delay(1);
  EXPECT_EQ(clock.now, 150);
  EXPECT_EQ(polls, 100);
}

TEST_F(InputTest, QueriesPumpOncePerMillisecondOfTheClock) {
  const std::function<void()> queries[] = {
      [] { KeyDown(65); }, [] { KeyHit(65); }, [] { MouseDown(1); }, [] { MouseHit(1); },
      [] { GetChar(); }, [] { AppTerminate(); }, [] { JoyCount(); }, [] { JoyName(0); },
      [] { JoyButtonCaps(0); }, [] { JoyDown(0, 0); }, [] { JoyX(0); }, [] { JoyY(0); },
      [] { JoyZ(0); }, [] { JoyR(0); }, [] { JoyU(0); }, [] { JoyV(0); }, [] { JoyHat(0); },
  };
  for (auto& q : queries) q();
  EXPECT_EQ(in->pumps, 1);
  clock.now += 1;
  for (auto& q : queries) q();
  EXPECT_EQ(in->pumps, 2);
  clock.now -= 1;  // a clock set back is a new millisecond too
  KeyDown(65);
  EXPECT_EQ(in->pumps, 3);
  FlushKeys();  // drops what is pending, so it always takes it in first
  EXPECT_EQ(in->pumps, 4);
}

TEST_F(InputTest, ANewBackendIsPumpedByItsFirstQuery) {
  KeyDown(65);  // pumped in this millisecond
  ScriptedInput& fresh = platform::testing::UseScriptedInput();
  KeyDown(65);
  EXPECT_EQ(fresh.pumps, 1);
}

TEST_F(InputTest, TimedFramesAreSeenByTheFirstQueryOfTheirMillisecond) {
  EXPECT_EQ(KeyDown(27), 0);  // pumped in this millisecond
  InputFrame esc;
  esc.keys = {27};
  in->At(int(clock.now), esc);  // due now: the next query sees it
  EXPECT_EQ(KeyDown(27), 1);
  in->At(int(clock.now) + 1, InputFrame{});
  EXPECT_EQ(KeyDown(27), 1);
  clock.now += 1;
  EXPECT_EQ(KeyDown(27), 0);
  EXPECT_EQ(KeyHit(27), 1);
}

TEST_F(InputTest, ScriptedPadsAnswerJoypadQueries) {
  EXPECT_EQ(JoyCount(), 0);
  EXPECT_EQ(JoyX(0), 0.0f);
  EXPECT_EQ(JoyDown(0, 0), 0);
  auto& pads = in->Pads();
  pads.resize(2);
  pads[1].name = "Second";
  pads[1].buttons = 4;
  pads[1].y = -0.5f;
  pads[1].r = 0.25f;
  pads[1].hat = 0.75f;
  pads[1].held = 1u << 3 | 1u << 5;  // button 5 does not exist
  EXPECT_EQ(JoyCount(), 2);
  EXPECT_EQ(JoyName(1), "Second");
  EXPECT_EQ(JoyButtonCaps(1), 0xF);
  EXPECT_EQ(JoyY(1), -0.5f);
  EXPECT_EQ(JoyR(1), 0.25f);
  EXPECT_EQ(JoyHat(1), 0.75f);
  EXPECT_EQ(JoyHat(0), -1.0f);
  EXPECT_EQ(JoyDown(3, 1), 1);
  EXPECT_EQ(JoyDown(5, 1), 0);
  EXPECT_EQ(JoyDown(3, 2), 0);  // no such port
  pads[1].hasHat = false;
  EXPECT_EQ(JoyHat(1), 0.0f);
}
