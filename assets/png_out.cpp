// PNG writing through libpng (no time chunk, fixed settings: the same canvas gives the same bytes)
// and the contact sheet that lays every written image out on one dark page.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "canvas.h"

namespace {

void WriteRgba(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    throw std::runtime_error("libpng failed on " + path);
  }
  png_init_io(png, f);
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) png_write_row(png, rgba.data() + size_t(y) * w * 4);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fclose(f) != 0) throw std::runtime_error("cannot finish " + path);
}

uint8_t Byte(float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace

void WritePng(const Out& out, const std::string& rel, const Canvas& c) {
  std::vector<uint8_t> rgba(size_t(c.w) * c.h * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) {
    float a = c.px[i + 3];
    uint8_t ab = Byte(a);
    rgba[i + 3] = ab;
    for (int n = 0; n < 3; ++n) rgba[i + n] = ab ? Byte(c.px[i + n] / a) : 0;  // un-premultiply
  }
  WriteRgba(out.Path(rel).string(), c.w, c.h, rgba);
  if (out.images) {
    std::lock_guard<std::mutex> hold(*out.lock);
    out.images->push_back({rel, c.w, c.h, std::move(rgba)});
  }
}

namespace {

// The sheet as the game shows it: the sharp art with its glow twin added on top at alpha 0.5,
// over an opaque dark backdrop.
WrittenImage AsDrawn(const WrittenImage& raw, const WrittenImage& glow) {
  WrittenImage im{raw.name + " (as drawn)", raw.w, raw.h, raw.rgba};
  for (size_t i = 0; i < im.rgba.size(); i += 4) {
    for (int c = 0; c < 3; ++c) {
      int base = (raw.rgba[i + c] * raw.rgba[i + 3] + 16 * (255 - raw.rgba[i + 3])) / 255;
      int v = base + glow.rgba[i + c] * glow.rgba[i + 3] / 255 / 2;
      im.rgba[i + c] = uint8_t(std::min(v, 255));
    }
    im.rgba[i + 3] = 255;
  }
  return im;
}

}  // namespace

void WriteContactSheet(const std::vector<WrittenImage>& given, const std::string& path, int zoom) {
  std::vector<WrittenImage> images = given;
  const std::pair<const char*, const char*> twins[] = {
      {"249/PlatRaw.png", "249/PlatGlow.png"}, {"249/NMERaw.png", "249/NMEGlow.png"}, {"249/Pickup.png", "249/PickupGlow.png"}};
  for (const auto& twin : twins) {  // no structured binding: clang 14 cannot capture one
    const char* raw = twin.first;
    const char* glow = twin.second;
    auto r = std::find_if(given.begin(), given.end(), [&](auto& im) { return im.name == raw; });
    auto g = std::find_if(given.begin(), given.end(), [&](auto& im) { return im.name == glow; });
    if (r != given.end() && g != given.end()) images.push_back(AsDrawn(*r, *g));
  }
  std::sort(images.begin(), images.end(), [](auto& a, auto& b) { return a.name < b.name; });
  // Shelf layout: big images at half size, tiny ones (icons) doubled so they can be read.
  const int pageW = 2000 * zoom, gap = 12;
  struct Place { int x, y, w, h; };
  std::vector<Place> at;
  int x = gap, y = gap, shelf = 0;
  for (auto& im : images) {
    int w = im.w, h = im.h;
    if (std::max(w, h) > 700) w /= 2, h /= 2;
    if (std::max(w, h) <= 160) w *= 2, h *= 2;
    w *= zoom, h *= zoom;
    if (x + w + gap > pageW) x = gap, y += shelf + gap, shelf = 0;
    at.push_back({x, y, w, h});
    x += w + gap;
    shelf = std::max(shelf, h);
  }
  int pageH = y + shelf + gap;
  std::vector<uint8_t> page(size_t(pageW) * pageH * 4);
  for (int j = 0; j < pageH; ++j)
    for (int i = 0; i < pageW; ++i) {
      uint8_t* p = &page[(size_t(j) * pageW + i) * 4];
      bool check = ((i / 16) + (j / 16)) % 2;
      p[0] = check ? 20 : 14, p[1] = check ? 22 : 16, p[2] = check ? 34 : 26, p[3] = 255;
    }
  for (size_t n = 0; n < images.size(); ++n) {
    const WrittenImage& im = images[n];
    const Place& pl = at[n];
    for (int j = 0; j < pl.h; ++j)
      for (int i = 0; i < pl.w; ++i) {
        const uint8_t* s = &im.rgba[(size_t(j * im.h / pl.h) * im.w + size_t(i * im.w / pl.w)) * 4];
        uint8_t* d = &page[(size_t(pl.y + j) * pageW + pl.x + i) * 4];
        for (int c = 0; c < 3; ++c) d[c] = uint8_t((s[c] * s[3] + d[c] * (255 - s[3])) / 255);
      }
  }
  WriteRgba(path, pageW, pageH, page);
}
