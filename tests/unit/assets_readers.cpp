// Readers for the asset tests: libpng's simple API for images, a plain RIFF walk for WAVs.
#include "assets_readers.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace assets_test {

std::filesystem::path DataDir() { return ASSET_DATA_DIR; }

bool Image::CellEmpty(int cw, int ch, int k) const {
  int cols = w / cw, x0 = (k % cols) * cw, y0 = (k / cols) * ch;
  for (int y = y0; y < y0 + ch; ++y)
    for (int x = x0; x < x0 + cw; ++x)
      if (At(x, y)[3] != 0) return false;
  return true;
}

Image ReadPng(const std::filesystem::path& p) {
  Image im;
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, p.string().c_str())) return im;
  png.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> buf(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, buf.data(), 0, nullptr)) return im;
  im.w = int(png.width), im.h = int(png.height), im.rgba = std::move(buf);
  return im;
}

std::string Slurp(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

Pcm ReadWav(const std::filesystem::path& p) {
  Pcm pcm;
  std::string b = Slurp(p);
  auto u16 = [&](size_t i) { return unsigned(uint8_t(b[i])) | unsigned(uint8_t(b[i + 1])) << 8; };
  auto u32 = [&](size_t i) { return u16(i) | u16(i + 2) << 16; };
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return pcm;
  bool fmt = false;
  for (size_t i = 12; i + 8 <= b.size();) {
    std::string id = b.substr(i, 4);
    size_t len = u32(i + 4), body = i + 8;
    if (body + len > b.size()) return pcm;
    if (id == "fmt " && len >= 16) {
      pcm.format = int(u16(body)), pcm.channels = int(u16(body + 2)), pcm.rate = int(u32(body + 4)), pcm.bits = int(u16(body + 14));
      fmt = true;
    } else if (id == "data" && fmt) {
      pcm.samples.resize(len / 2);
      for (size_t k = 0; k < len / 2; ++k) pcm.samples[k] = int16_t(u16(body + 2 * k));
      pcm.ok = true;
    }
    i = body + len + (len & 1);
  }
  return pcm;
}

}  // namespace assets_test
