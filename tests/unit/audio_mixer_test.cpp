// What the mixer makes of channels, rendered offline through the recording
// device: rate, pan, volume, cue and resume, stop fades, re-cueing.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio.h"
#include "platform/testing/sound_fixtures.h"
#include "recording_audio_fixture.h"

using namespace platform;
using platform::testing::Sine;

namespace {

class MixerTest : public RecordingAudioTest {
 protected:
  // Cues and starts a sound on a new channel with the given settings.
  int Play(int sound, float volume = 1, float pan = 0, float rate = 1) {
    int ch = AllocChannel();
    CueSound(sound, ch);
    SetChannelVolume(ch, volume);
    SetChannelPan(ch, pan);
    SetChannelRate(ch, rate);
    ResumeChannel(ch);
    return ch;
  }
  int Dc(float level, int frames, int channels = 1) {
    return rec->AddSound(std::vector<float>(static_cast<size_t>(frames) * channels, level), channels);
  }
};

int ZeroCrossings(const std::vector<float>& stereo, int side) {
  int n = 0;
  for (size_t i = 2 + side; i < stereo.size(); i += 2) n += (stereo[i - 2] < 0) != (stereo[i] < 0);
  return n;
}

double Energy(const std::vector<float>& stereo, int side) {
  double e = 0;
  for (size_t i = side; i < stereo.size(); i += 2) e += double(stereo[i]) * stereo[i];
  return e;
}

float MaxStep(const std::vector<float>& stereo, int side) {
  float m = 0;
  for (size_t i = 2 + side; i < stereo.size(); i += 2) m = std::max(m, std::fabs(stereo[i] - stereo[i - 2]));
  return m;
}

}  // namespace

TEST_F(MixerTest, RateTwoDoublesTheFrequencyAndHalvesTheLength) {
  int s = rec->AddSound(Sine(441, 44100, 44100));  // one second, 441 cycles
  Play(s, 1, 0, 1);
  int normal = ZeroCrossings(rec->Render(22050), 0);
  rec = &platform::testing::UseRecordingAudio();
  s = rec->AddSound(Sine(441, 44100, 44100));
  int ch = Play(s, 1, 0, 2);
  auto fast = rec->Render(22050);
  int doubled = ZeroCrossings(fast, 0);
  EXPECT_NEAR(normal, 441, 2);
  EXPECT_NEAR(doubled, 2 * normal, 2);
  EXPECT_EQ(ChannelPlaying(ch), 0);  // the whole second went by in half a second
}

TEST_F(MixerTest, SoundsRecordedAtOtherRatesPlayAtTheirOwnPitch) {
  for (int rate : {11025, 22050, 48000}) {
    rec = &platform::testing::UseRecordingAudio();
    int s = rec->AddSound(Sine(441, rate, rate), 1, rate);  // one second of 441 Hz
    Play(s);
    EXPECT_NEAR(ZeroCrossings(rec->Render(44100), 0), 882, 3) << rate;
  }
}

TEST_F(MixerTest, PanIsALinearBalance) {
  struct Case {
    float pan, left, right;
  };
  for (Case c : {Case{-1, 1, 0}, Case{-3, 1, 0}, Case{0, 1, 1}, Case{0.5f, 0.5f, 1}, Case{1, 0, 1}}) {
    rec = &platform::testing::UseRecordingAudio();
    Play(Dc(0.5f, 1000), 0.8f, c.pan);
    auto out = rec->Render(500);
    EXPECT_FLOAT_EQ(out[200], 0.5f * 0.8f * c.left) << c.pan;
    EXPECT_FLOAT_EQ(out[201], 0.5f * 0.8f * c.right) << c.pan;
  }
}

TEST_F(MixerTest, PanLeftPutsAllEnergyLeft) {
  Play(rec->AddSound(Sine(1000, 44100, 4410)), 1, -1);
  auto out = rec->Render(4410);
  EXPECT_GT(Energy(out, 0), 100.0);
  EXPECT_EQ(Energy(out, 1), 0.0);
}

TEST_F(MixerTest, StereoSoundsKeepTheirSides) {
  std::vector<float> lr;
  for (int i = 0; i < 100; ++i) lr.push_back(0.25f), lr.push_back(-0.5f);
  Play(rec->AddSound(lr, 2));
  auto out = rec->Render(50);
  EXPECT_FLOAT_EQ(out[20], 0.25f);
  EXPECT_FLOAT_EQ(out[21], -0.5f);
}

TEST_F(MixerTest, CuedChannelIsSilentUntilResumedThenStartsWithItsSettings) {
  int ch = AllocChannel();
  CueSound(Dc(0.5f, 10000), ch);
  SetChannelVolume(ch, 0.25f);
  SetChannelPan(ch, 1);
  for (float v : rec->Render(1000)) ASSERT_EQ(v, 0.0f);
  EXPECT_EQ(ChannelPlaying(ch), 1);
  ResumeChannel(ch);
  auto out = rec->Render(10);
  EXPECT_FLOAT_EQ(out[0], 0.0f);       // the very first frame already panned
  EXPECT_FLOAT_EQ(out[1], 0.125f);     // and at its volume
}

TEST_F(MixerTest, StopIsImmediateAndFadesWithoutAClick) {
  int ch = Play(rec->AddSound(Sine(200, 44100, 44100, 1, 0.9f)));
  auto before = rec->Render(1050);
  ASSERT_GT(std::fabs(before[before.size() - 2]), 0.5f);  // stopped near a crest: a cut would click
  StopChannel(ch);
  EXPECT_EQ(ChannelPlaying(ch), 0);
  auto after = rec->Render(441);  // 10 ms
  // No sample-to-sample jump larger than the tone's own slope allows.
  float slope = 0.9f * 2 * float(M_PI) * 200 / 44100;
  EXPECT_LE(std::fabs(after[0] - before[before.size() - 2]), slope * 1.05f);
  EXPECT_LE(MaxStep(after, 0), slope * 1.05f);
  // Silent within 5 ms, and gone.
  for (size_t i = 2 * 221; i < after.size(); ++i) ASSERT_EQ(after[i], 0.0f) << i;
  EXPECT_EQ(rec->Voices(), 0);
  EXPECT_EQ(rec->LiveChannels(), 0);
}

TEST_F(MixerTest, VolumeChangesGlideAndMayExceedOne) {
  int ch = Play(Dc(0.5f, 10000));
  rec->Render(100);
  SetChannelVolume(ch, 2);
  auto out = rec->Render(300);
  EXPECT_LT(out[0], 0.6f);                 // starts near the old level
  EXPECT_LE(MaxStep(out, 0), 0.5f / 100);  // 0.5 -> 1.0 over ~128 frames
  EXPECT_FLOAT_EQ(out[2 * 299], 1.0f);     // louder than the sound itself: allowed
}

TEST_F(MixerTest, RateZeroOrBelowIsSilentAndHoldsItsPlace) {
  for (float rate : {0.0f, -1.0f, NAN}) {
    rec = &platform::testing::UseRecordingAudio();
    int ch = Play(Dc(0.5f, 100), 1, 0, rate);
    for (float v : rec->Render(1000)) ASSERT_EQ(v, 0.0f);
    EXPECT_EQ(ChannelPlaying(ch), 1) << rate;
    SetChannelRate(ch, 1);
    rec->Render(99);
    EXPECT_EQ(ChannelPlaying(ch), 1);  // all 100 frames were still to come
    rec->Render(2);
    EXPECT_EQ(ChannelPlaying(ch), 0);
  }
}

TEST_F(MixerTest, CueingAPlayingChannelReplacesItsSound) {
  int ch = Play(Dc(0.5f, 10000));
  rec->Render(10);
  CueSound(Dc(-0.25f, 10000), ch);
  ResumeChannel(ch);
  auto out = rec->Render(500);
  EXPECT_FLOAT_EQ(out[2 * 499], -0.25f);  // the old sound has faded out
  EXPECT_LE(MaxStep(out, 0), 0.75f / 100);
  EXPECT_EQ(rec->Voices(), 1);
}

TEST_F(MixerTest, ManyVoicesAddUp) {
  for (int i = 0; i < 300; ++i) Play(Dc(0.001f, 1000));
  auto out = rec->Render(10);
  EXPECT_NEAR(out[10], 0.3f, 1e-4);
  EXPECT_EQ(rec->Voices(), 300);
}

TEST_F(MixerTest, FollowingTheClockLetsSoundsEndOnTime) {
  rec->FollowClock(true);
  int ch = Play(Dc(0.5f, 4410));  // 100 ms
  clock.now += 99;
  EXPECT_EQ(ChannelPlaying(ch), 1);
  clock.now += 2;
  EXPECT_EQ(ChannelPlaying(ch), 0);
  EXPECT_NEAR(double(rec->followed.size()), 2 * 101 * 44.1, 2);
}
