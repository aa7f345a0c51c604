// Sound file decoding: RIFF WAVE (8-bit unsigned or 16-bit signed PCM, mono or
// stereo, any rate) and Ogg Vorbis (decoded whole). Damaged input gives no
// sound and a reason; nothing here logs or throws.
#pragma once
#include <string>

#include "platform/audio_mixer.h"

namespace platform::audio {

SoundRef DecodeSound(const std::string& bytes, const std::string& name, std::string& error);
SoundRef DecodeWav(const std::string& bytes, const std::string& name, std::string& error);
SoundRef DecodeOgg(const std::string& bytes, const std::string& name, std::string& error);

}  // namespace platform::audio
