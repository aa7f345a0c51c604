// PNG files through libpng: the simplified reader, and the full writer for
// its compression level.
#include "platform/graphics_png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace platform::gfx {

bool ReadPng(const std::filesystem::path& path, Pixels& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  if (image.width == 0 || image.height == 0 || image.width > 32768 || image.height > 32768) {
    png_image_free(&image);
    return false;
  }
  Pixels px(int(image.width), int(image.height), alpha);
  if (!png_image_finish_read(&image, nullptr, px.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  out = std::move(px);
  return true;
}

namespace {
struct FileCloser {
  FILE* f;
  ~FileCloser() {
    if (f) std::fclose(f);
  }
};
}  // namespace

bool WritePng(const std::filesystem::path& path, const Pixels& pixels, int compression) {
  if (pixels.width <= 0 || pixels.height <= 0) return false;
  FileCloser file{std::fopen(path.c_str(), "wb")};
  if (!file.f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<uint8_t> row(size_t(pixels.width) * 4);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.f);
  png_set_compression_level(png, compression < 0 ? 0 : compression > 9 ? 9 : compression);
  png_set_IHDR(png, info, pixels.width, pixels.height, 8,
               pixels.alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < pixels.height; ++y) {
    const uint8_t* src = pixels.At(0, y);
    if (pixels.alpha) {
      png_write_row(png, const_cast<png_bytep>(src));
      continue;
    }
    for (int x = 0; x < pixels.width; ++x)
      for (int c = 0; c < 3; ++c) row[size_t(x) * 3 + c] = src[x * 4 + c];
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fflush(file.f) == 0;
}

}  // namespace platform::gfx
