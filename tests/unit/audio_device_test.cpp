// The real SDL audio device without a sound card: its driver list, the silent
// "Null" driver that keeps time by the clock, and SDL's "dummy" driver, whose
// audio thread runs our mixer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/audio.h"
#include "platform/audio_backend.h"
#include "platform/clock.h"
#include "platform/testing/recording_audio.h"

using namespace platform;

namespace {
class AudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::testing::UseSdlAudio(); }
  void TearDown() override {
    platform::testing::UseSdlAudio();  // closes whatever was opened
    SetClockSource(nullptr);
  }
  int Tone(int frames) {
    return audio::RegisterSound(audio::MakeSound(std::vector<float>(frames, 0.1f), 1, 44100, "tone"));
  }
};
}  // namespace

TEST_F(AudioDeviceTest, DriversEndWithNullAndNeverWriteFiles) {
  auto list = AudioDrivers();
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.back(), "Null");
  EXPECT_EQ(std::count(list.begin(), list.end(), "disk"), 0);
  EXPECT_EQ(AudioDriverExists("NULL"), 1);
  EXPECT_EQ(AudioDriverExists("no such driver"), 0);
  EXPECT_EQ(SetAudioDriver("no such driver"), 0);
  EXPECT_EQ(EnableOpenALAudio(), 0);
}

TEST_F(AudioDeviceTest, NullDriverIsSilentButSoundsEndOnTime) {
  ManualClock clock;
  SetClockSource(&clock);
  ASSERT_EQ(SetAudioDriver("Null"), 1);
  int ch = CueSound(Tone(4410));  // 100 ms
  ResumeChannel(ch);
  clock.now += 50;
  EXPECT_EQ(ChannelPlaying(ch), 1);
  clock.now += 51;
  EXPECT_EQ(ChannelPlaying(ch), 0);
  EXPECT_EQ(audio::LiveChannels(), 0);
}

TEST_F(AudioDeviceTest, DummyDriverPlaysOnSdlsAudioThread) {
  auto list = AudioDrivers();
  if (std::find(list.begin(), list.end(), "dummy") == list.end()) GTEST_SKIP() << "SDL has no dummy driver";
  ASSERT_EQ(SetAudioDriver("dummy"), 1);
  int ch = CueSound(Tone(441));  // 10 ms
  ResumeChannel(ch);
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (ChannelPlaying(ch) && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(ChannelPlaying(ch), 0);
  // Switching drivers keeps handles working.
  ASSERT_EQ(SetAudioDriver("Null"), 1);
  EXPECT_GT(CueSound(Tone(10), ch), 0);
}
