// The audio layer over the recording device: handles, channel life, the call
// log and driver choice.
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/testing/sound_fixtures.h"
#include "recording_audio_fixture.h"

using namespace platform;

using AudioLayerTest = RecordingAudioTest;

TEST_F(AudioLayerTest, CallsAreLoggedWithTheClock) {
  int s = rec->AddSound(platform::testing::Sine(441, 44100, 441));
  clock.now = 1234;
  int ch = AllocChannel();
  EXPECT_EQ(CueSound(s, ch), ch);
  SetChannelVolume(ch, 0.25f);
  SetChannelPan(ch, -0.3f);
  SetChannelRate(ch, 2);
  ResumeChannel(ch);
  EXPECT_EQ(ChannelPlaying(ch), 1);
  StopChannel(ch);
  std::vector<std::string> want = {"AllocChannel() = 1",      "CueSound(1, 1) = 1", "SetChannelVolume(1, 0.25)",
                                   "SetChannelPan(1, -0.3)",  "SetChannelRate(1, 2)", "ResumeChannel(1)",
                                   "ChannelPlaying(1) = 1",   "StopChannel(1)"};
  EXPECT_EQ(rec->Log(), want);
  EXPECT_EQ(rec->calls.front().time, 1234);
}

TEST_F(AudioLayerTest, FinishedChannelStopsPlayingAndIsReclaimedButStaysUsable) {
  int s = rec->AddSound(std::vector<float>(100, 0.5f));
  int ch = AllocChannel();
  CueSound(s, ch);
  ResumeChannel(ch);
  rec->Render(99);
  EXPECT_EQ(ChannelPlaying(ch), 1);
  rec->Render(10);
  EXPECT_EQ(ChannelPlaying(ch), 0);
  EXPECT_EQ(rec->LiveChannels(), 0);
  EXPECT_EQ(rec->Voices(), 0);
  // The handle can be cued again, as the effect ring does.
  EXPECT_EQ(CueSound(s, ch), ch);
  ResumeChannel(ch);
  EXPECT_EQ(ChannelPlaying(ch), 1);
}

TEST_F(AudioLayerTest, StoppedChannelIsDeadAndHandleZeroDoesNothing) {
  int s = rec->AddSound(std::vector<float>(100, 0.5f));
  int ch = AllocChannel();
  StopChannel(ch);
  EXPECT_EQ(CueSound(s, ch), 0);
  EXPECT_EQ(ChannelPlaying(ch), 0);
  EXPECT_EQ(CueSound(0, 0), 0);
  EXPECT_EQ(CueSound(s, 999), 0);  // never given out
  ResumeChannel(0);
  StopChannel(0);
  SetChannelVolume(0, 1);
  EXPECT_EQ(ChannelPlaying(0), 0);
  EXPECT_EQ(rec->LiveChannels(), 0);
}

TEST_F(AudioLayerTest, CueWithoutChannelMakesOne) {
  int s = rec->AddSound(std::vector<float>(100, 0.5f));
  int ch = CueSound(s);
  EXPECT_GT(ch, 0);
  EXPECT_EQ(ChannelPlaying(ch), 1);  // cued: on the channel, not yet ended
  auto quiet = rec->Render(50);
  for (float v : quiet) ASSERT_EQ(v, 0.0f);
}

TEST_F(AudioLayerTest, DriversAreMatchedWithoutRegardToCase) {
  rec->drivers = {"FreeMixer", "FreeMixer System", "Null"};
  EXPECT_EQ(AudioDrivers(), rec->drivers);
  EXPECT_EQ(AudioDriverExists("freemixer system"), 1);
  EXPECT_EQ(AudioDriverExists("OpenAL Default"), 0);
  EXPECT_EQ(SetAudioDriver("freemixer system"), 1);
  EXPECT_EQ(rec->driver, "FreeMixer System");
  EXPECT_EQ(SetAudioDriver("nothing"), 0);
  EXPECT_EQ(EnableOpenALAudio(), 0);
}
