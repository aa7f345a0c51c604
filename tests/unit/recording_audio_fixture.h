// A test fixture with the manual clock and a fresh recording audio device,
// both put back after each test.
#pragma once
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/testing/recording_audio.h"

class RecordingAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetClockSource(&clock);
    rec = &platform::testing::UseRecordingAudio();
  }
  void TearDown() override {
    platform::testing::UseSdlAudio();
    platform::SetClockSource(nullptr);
  }
  platform::ManualClock clock;
  platform::testing::RecordingAudio* rec = nullptr;
};
