// PNG reading and writing through libpng, into and out of RGBA pixels.
#pragma once
#include <filesystem>

#include "platform/graphics_backend.h"

namespace platform::gfx {

// Reads any PNG as RGBA; out.alpha tells whether the file had an alpha
// channel (or transparency chunk). False, with out untouched, on failure.
bool ReadPng(const std::filesystem::path& path, Pixels& out);
// Writes RGBA, or RGB when pixels.alpha is false. compression 0..9. Atomic:
// on any failure the target is untouched and no partial file is left.
bool WritePng(const std::filesystem::path& path, const Pixels& pixels, int compression);

}  // namespace platform::gfx
