// The audio layer: sounds and channels mixed by our own mixer on the audio
// thread. Sounds and channels are integer handles; 0 is none and using it does
// nothing. Two implementations: the SDL device, and a recording one for tests
// that logs every call and can render the mix offline.
#pragma once
#include <string>
#include <vector>

namespace platform {

std::vector<std::string> AudioDrivers();  // SDL's output drivers, then "Null"
int AudioDriverExists(const std::string& name);
int SetAudioDriver(const std::string& name);  // 1 when the device opened
int EnableOpenALAudio();                       // always 0

int LoadSound(const std::string& path, int flags = 0);  // WAV or Ogg Vorbis
int AllocChannel();                   // volume 1, pan 0, rate 1
int CueSound(int sound, int channel = 0);  // paused on channel (a new one when 0); returns it
void ResumeChannel(int channel);
void StopChannel(int channel);
int ChannelPlaying(int channel);
void SetChannelVolume(int channel, float volume);
void SetChannelPan(int channel, float pan);    // -1 left .. 1 right
void SetChannelRate(int channel, float rate);  // 1 = as recorded; <= 0 silent

}  // namespace platform
