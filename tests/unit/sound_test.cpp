// Sound effects on the channel ring, the music channel and badge awards,
// against the recording audio layer.
#include <gtest/gtest.h>

#include "framework/settings.h"
#include "framework/sound.h"
#include "framework/tables.h"
#include "platform/testing/recording_audio.h"

using namespace fw;
using platform::testing::AudioCall;

namespace {
class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    audio = &platform::testing::UseRecordingAudio();
    DefaultOptions();
    LChan = 20;
    MusicChannel = 0;
    gamespeed = 0.7f;
    sfx[5] = audio->AddSound(std::vector<float>(441, 0.5f));  // 10 ms
    BadgeGet = audio->AddSound(std::vector<float>(441, 0.5f));
    audio->ClearLog();
  }
  void TearDown() override {
    DefaultOptions();
    LChan = 20;
    MusicChannel = 0;
    gamespeed = 0.7f;
    BadgeGet = 0;
    Mybadges = 0;
    comments.Clear();
    platform::testing::UseSdlAudio();
  }
  float Last(const std::string& name) const { return audio->Calls(name).back().value; }
  platform::testing::RecordingAudio* audio = nullptr;
};
}  // namespace

TEST_F(Sound, DefaultsPlayAtAQuarterOnSlot21) {
  PlaySFX(5, 1, 1, 0);
  int ch = Channel[21];
  ASSERT_NE(ch, 0);
  EXPECT_EQ(LChan, 21);
  std::vector<std::string> names;
  for (const AudioCall& c : audio->calls) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"AllocChannel", "CueSound", "SetChannelVolume", "SetChannelPan",
                                             "SetChannelRate", "ResumeChannel"}));
  EXPECT_EQ(audio->Calls("CueSound")[0].a, sfx[5]);
  EXPECT_EQ(audio->Calls("CueSound")[0].b, ch);
  EXPECT_FLOAT_EQ(Last("SetChannelVolume"), 0.25f);
  EXPECT_FLOAT_EQ(Last("SetChannelPan"), 0);
  EXPECT_FLOAT_EQ(Last("SetChannelRate"), 1);
}

TEST_F(Sound, ClampsAfterTheGameSpeed) {
  struct Row { float speed, rate, vol, pan; float wantRate, wantVol, wantPan; };
  const Row rows[] = {
      {0.1f, 1, 1, 0, 0.4f, 0.25f, 0},   {1.5f, 1, 1, 0, 1.8f, 0.25f, 0},   {1.5f, 4, 1, 0, 4, 0.25f, 0},
      {0.7f, 0.2f, 1, 0, 0.25f, 0.25f, 0}, {0.7f, 1, 1.5f, -3, 1, 0.25f, -1}, {0.7f, 1, -1, 3, 1, 0, 1},
      {0.7f, 1, 0.5f, 0.3f, 1, 0.125f, 0.3f},
  };
  for (const Row& r : rows) {
    gamespeed = r.speed;
    PlaySFX(5, r.rate, r.vol, r.pan);
    EXPECT_NEAR(Last("SetChannelRate"), r.wantRate, 1e-6) << r.speed << " " << r.rate;
    EXPECT_NEAR(Last("SetChannelVolume"), r.wantVol, 1e-6) << r.vol;
    EXPECT_NEAR(Last("SetChannelPan"), r.wantPan, 1e-6) << r.pan;
  }
}

TEST_F(Sound, RingRunsFrom21To255ThenWrapsTo20) {
  std::vector<int> slots;
  for (int i = 1; i <= 237; ++i) {
    PlaySFX(5);
    slots.push_back(LChan);
  }
  EXPECT_EQ(slots[0], 21);
  EXPECT_EQ(slots[234], 255);
  EXPECT_EQ(slots[235], 20);
  EXPECT_EQ(slots[236], 21);
  // The 237th effect found slot 21 still playing: it was cut and replaced.
  EXPECT_EQ(audio->Calls("StopChannel").size(), 1u);
  EXPECT_EQ(audio->Calls("AllocChannel").size(), 237u);
}

TEST_F(Sound, FinishedChannelIsReused) {
  PlaySFX(5);
  int ch = Channel[21];
  audio->Advance(44100 / 10);  // the 10 ms effect has ended
  LChan = 20;
  audio->ClearLog();
  PlaySFX(5);
  EXPECT_EQ(Channel[21], ch);
  EXPECT_TRUE(audio->Calls("AllocChannel").empty());
  EXPECT_TRUE(audio->Calls("StopChannel").empty());
}

TEST_F(Sound, EarlyReturnsLeaveTheRing) {
  Options[12] = 0;
  PlaySFX(5);
  Options[12] = 50;
  PlaySFX(6);    // not loaded
  PlaySFX(0);
  PlaySFX(201);  // outside the table
  PlaySFX(-4);
  EXPECT_EQ(LChan, 20);
  EXPECT_TRUE(audio->calls.empty());
  Options[11] = 0;  // master 0: the effect still takes its slot, silently
  PlaySFX(5);
  EXPECT_EQ(LChan, 21);
  EXPECT_FLOAT_EQ(Last("SetChannelVolume"), 0);
}

TEST_F(Sound, VolumesFromTheFileAreClampedWhenApplied) {
  Options[11] = 100, Options[12] = 250;
  PlaySFX(5);
  EXPECT_FLOAT_EQ(Last("SetChannelVolume"), 1);
  Options[11] = 2147483647, Options[13] = 2147483647;
  PlayMusic(sfx[5]);
  EXPECT_FLOAT_EQ(Last("SetChannelVolume"), 1);
}

TEST_F(Sound, MusicReplacesMusicAndFollowsItsVolume) {
  Options[11] = 100;
  PlayMusic(sfx[5]);
  int first = MusicChannel;
  ASSERT_NE(first, 0);
  EXPECT_FLOAT_EQ(Last("SetChannelVolume"), 0.5f);
  EXPECT_EQ(audio->Calls("SetChannelRate").size(), 0u);
  PlayMusic(sfx[5]);
  ASSERT_EQ(audio->Calls("StopChannel").size(), 1u);
  EXPECT_EQ(audio->Calls("StopChannel")[0].a, first);
  EXPECT_NE(MusicChannel, first);
  int second = MusicChannel;
  Options[13] = 0;
  PlayMusic(sfx[5]);
  EXPECT_EQ(MusicChannel, second);
  EXPECT_EQ(audio->Calls("StopChannel").size(), 1u);
}

// The title music plays at Music x Master / 100 / 100; the Sound setting
// (here 80) plays no part, and Master 0 still starts it, silently.
TEST_F(Sound, MusicVolumeIsMusicTimesMaster) {
  struct Case { int master, music; float volume; };
  const Case cases[] = {
      {50, 50, 0.25f},  // the defaults
      {0, 50, 0},       {100, 50, 0.5f}, {50, 100, 0.5f}, {20, 50, 0.1f}, {50, 30, 0.15f},
      {250, 50, 0.5f},  // a master read from the file past 100 counts as 100
  };
  Options[12] = 80;
  for (const Case& c : cases) {
    Options[11] = c.master, Options[13] = c.music;
    audio->ClearLog();
    PlayMusic(sfx[5]);
    ASSERT_NE(MusicChannel, 0) << c.master << " " << c.music;
    ASSERT_EQ(audio->Calls("SetChannelVolume").size(), 1u);
    EXPECT_EQ(audio->Calls("SetChannelVolume")[0].a, MusicChannel);
    EXPECT_FLOAT_EQ(Last("SetChannelVolume"), c.volume) << c.master << " " << c.music;
    EXPECT_EQ(audio->Calls("ResumeChannel").size(), 1u) << c.master << " " << c.music;
  }
}

TEST_F(Sound, BadgeSetsItsBitPostsAndPlaysEvenAtSoundZero) {
  Options[12] = 0;
  BadgeT[2] = "Painter";
  GiveBadge(3);
  EXPECT_EQ(Mybadges, 4);
  ASSERT_EQ(comments.Count(), 1);
  EXPECT_EQ(comments.Last()->txt.rfind("Painter : ", 0), 0u);
  EXPECT_EQ(LChan, 21);
  EXPECT_FLOAT_EQ(Last("SetChannelVolume"), 0);
  EXPECT_EQ(audio->Calls("ResumeChannel").size(), 1u);
  GiveBadge(17);  // no such badge
  GiveBadge(0);
  EXPECT_EQ(Mybadges, 4);
  EXPECT_EQ(LChan, 21);
  BadgeT[2].clear();
}
