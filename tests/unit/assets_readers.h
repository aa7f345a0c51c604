// Readers the asset tests use on the generated data folder: PNG to RGBA, WAV to samples.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assets_test {

std::filesystem::path DataDir();  // the data folder the build generated

struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;  // straight RGBA, row by row; empty when the file could not be read
  const uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * w + x) * 4]; }
  bool CellEmpty(int cw, int ch, int k) const;  // every pixel of cell k fully transparent
};
Image ReadPng(const std::filesystem::path& p);

struct Pcm {
  bool ok = false;
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
};
Pcm ReadWav(const std::filesystem::path& p);

std::string Slurp(const std::filesystem::path& p);

}  // namespace assets_test
