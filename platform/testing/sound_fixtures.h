// Sound files made in memory for tests: WAV bytes at 8 or 16 bits, Ogg Vorbis
// bytes through libvorbisenc, and a sine tone to fill them with.
#pragma once
#include <string>
#include <vector>

namespace platform::testing {

// Interleaved samples -1..1 as a RIFF WAVE PCM file.
std::string EncodeWav(const std::vector<float>& samples, int channels, int rate, int bits = 16);
// Interleaved samples -1..1 as an Ogg Vorbis file ("" if the encoder refuses).
std::string EncodeOgg(const std::vector<float>& samples, int channels, int rate, float quality = 0.5f);
// frames of a sine of `hz` at `rate`, amplitude `amp`, copied into each channel.
std::vector<float> Sine(double hz, int rate, int frames, int channels = 1, float amp = 0.5f);

}  // namespace platform::testing
