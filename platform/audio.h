// The audio layer: sounds and channels mixed by our own mixer on the audio
// thread. Sounds and channels are integer handles; 0 is none and using it does
// nothing. Two implementations: the SDL device, and a recording one for tests
// that logs every call and can render the mix offline
// (platform/testing/recording_audio.h).
//
// A channel plays one sound at a time. Once its sound has run out it reads as
// not playing and its resources go back, but the handle stays usable (cue it
// again: volume 1, pan 0 and rate 1 until set). A stopped channel is gone for
// good. Pan is a linear balance: at 0 both sides play whole.
#pragma once
#include <string>
#include <vector>

namespace platform {

std::vector<std::string> AudioDrivers();  // SDL's output drivers, then "Null"
int AudioDriverExists(const std::string& name);
int SetAudioDriver(const std::string& name);  // 1 when the device opened
int EnableOpenALAudio();                       // always 0

int LoadSound(const std::string& path, int flags = 0);  // WAV or Ogg Vorbis; 0 and a log line on failure
int AllocChannel();                   // volume 1, pan 0, rate 1
int CueSound(int sound, int channel = 0);  // paused on channel (a new one when 0); returns it, or 0
void ResumeChannel(int channel);
void StopChannel(int channel);
int ChannelPlaying(int channel);      // 1 from the cue until the sound ends or is stopped
void SetChannelVolume(int channel, float volume);  // 1 full; above 1 louder; below 0 silent
void SetChannelPan(int channel, float pan);    // -1 left .. 1 right
void SetChannelRate(int channel, float rate);  // 1 = as recorded; <= 0 silent

}  // namespace platform
