// PNG reading and writing through libpng, into and out of RGBA pixels.
#pragma once
#include <filesystem>
#include <string>

#include "platform/graphics_backend.h"

namespace platform::gfx {

// The most pixels a loaded picture may have (4096 x 4096, 64 MB as RGBA): ten
// times the largest sheet the game ships, and far below what a forged header
// could ask for.
constexpr int64_t kMaxImagePixels = int64_t(1) << 24;

// Reads any PNG as RGBA; out.alpha tells whether the file had an alpha
// channel (or transparency chunk). Neither side may exceed maxSide (the
// largest texture the drawing layer holds), nor the pixels kMaxImagePixels:
// the header is checked before any pixel memory is taken. False, with out
// untouched and the reason in error, on failure.
bool ReadPng(const std::filesystem::path& path, Pixels& out, int maxSide, std::string& error);
// Writes RGBA, or RGB when pixels.alpha is false. compression 0..9. Atomic:
// on any failure the target is untouched and no partial file is left.
bool WritePng(const std::filesystem::path& path, const Pixels& pixels, int compression);

}  // namespace platform::gfx
