// Sound effects, the title music channel and badge awards.
#include "framework/sound.h"

#include "framework/comments.h"
#include "framework/score_file.h"
#include "framework/tables.h"
#include "framework/text_utils.h"
#include "platform/audio.h"

namespace fw {
using namespace platform;

namespace {

// The next slot of the effect ring, its old channel stopped if still
// playing (the oldest effect is cut) or reused once finished.
int NextRingChannel(int sound) {
  ++LChan;
  if (LChan >= 256) LChan = 20;
  int& ch = Channel[LChan];
  if (ch != 0 && ChannelPlaying(ch)) {
    StopChannel(ch);
    ch = 0;
  }
  if (ch == 0) ch = AllocChannel();
  CueSound(sound, ch);
  return ch;
}

// Sound% x Master% as a level 0..1, the product taken in integers.
float EffectLevel() { return float(VolumeSetting(12) * VolumeSetting(11)) / 100.0f / 100.0f; }

}  // namespace

int VolumeSetting(int slot) { return Limit(Options[slot], 0, 100); }

int PlaySFX(int n, float rate, float vol, float pan) {
  if (Options[12] <= 0) return 0;
  rate = float(double(rate) * (double(gamespeed) + double(0.3f)));
  if (n < 0 || n > 200 || sfx[n] == 0) return 0;
  vol = LimitF(vol, 0, 1);
  rate = LimitF(rate, 0.25f, 4);
  pan = LimitF(pan, -1, 1);
  int ch = NextRingChannel(sfx[n]);
  if (ch == 0) return 0;
  SetChannelVolume(ch, EffectLevel() * vol);
  ChannelVol[LChan] = vol;
  SetChannelPan(ch, pan);
  SetChannelRate(ch, rate);
  ResumeChannel(ch);
  return 0;
}

int PlayMusic(int sound) {
  if (Options[13] <= 0) return 0;
  if (MusicChannel != 0) {
    StopChannel(MusicChannel);
    MusicChannel = 0;
  }
  MusicChannel = AllocChannel();
  CueSound(sound, MusicChannel);
  SetChannelVolume(MusicChannel, float(VolumeSetting(13) * VolumeSetting(11)) / 100.0f / 100.0f);
  ResumeChannel(MusicChannel);
  return 0;
}

int GiveBadge(int n) {
  if (n < 1 || n > 16) return 0;
  Mybadges = SetFlag(Mybadges, n, 1);
  AddComment(BadgeT[n - 1] + " : Badge earned!", 1);
  int ch = NextRingChannel(BadgeGet);
  if (ch == 0) return 0;
  SetChannelVolume(ch, EffectLevel());
  SetChannelPan(ch, 0);
  SetChannelRate(ch, 1);
  ResumeChannel(ch);
  return 0;
}

}  // namespace fw
