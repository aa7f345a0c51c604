// PNG files through libpng: the simplified reader, and the full writer for
// its compression level.
#include "platform/graphics_png.h"

#include <png.h>

#include <csetjmp>
#include <string>

#include "platform/files.h"

namespace platform::gfx {

bool ReadPng(const std::filesystem::path& path, Pixels& out, int maxSide, std::string& error) {
  error.clear();
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = std::string("not a readable PNG (") + image.message + ")";
    return false;
  }
  bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  const std::string size = std::to_string(image.width) + "x" + std::to_string(image.height);
  if (image.width == 0 || image.height == 0)
    error = "the picture is empty";
  else if (image.width > uint32_t(maxSide) || image.height > uint32_t(maxSide))
    error = size + " is larger than the largest texture (" + std::to_string(maxSide) + ")";
  else if (int64_t(image.width) * image.height > kMaxImagePixels)
    error = size + " has more than " + std::to_string(kMaxImagePixels) + " pixels";
  if (!error.empty()) {
    png_image_free(&image);
    return false;
  }
  Pixels px(int(image.width), int(image.height), alpha);
  if (!png_image_finish_read(&image, nullptr, px.rgba.data(), 0, nullptr)) {
    error = std::string("damaged PNG data (") + image.message + ")";
    png_image_free(&image);
    return false;
  }
  out = std::move(px);
  return true;
}

namespace {
// libpng's output goes into the atomic stream, which notes a short write; the
// stream's close then reports it.
void PngWrite(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<Stream*>(png_get_io_ptr(png));
  WriteString(*out, std::string(reinterpret_cast<const char*>(data), length));
}
void PngFlush(png_structp) {}
}  // namespace

// Written through a temporary file renamed over the target on close, so a full
// disk or a libpng failure leaves no partial PNG.
bool WritePng(const std::filesystem::path& path, const Pixels& pixels, int compression) {
  if (pixels.width <= 0 || pixels.height <= 0) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  Stream out = WriteFileAtomic(path.string());
  if (!out) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  std::vector<uint8_t> row(size_t(pixels.width) * 4);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;  // the stream is dropped unclosed: its temporary file goes with it
  }
  png_set_write_fn(png, &out, PngWrite, PngFlush);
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
  return CloseFile(out);
}

}  // namespace platform::gfx
