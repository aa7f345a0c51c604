// Image fonts: TrueType faces rendered by FreeType into glyph bitmaps, the
// built-in 8 x 16 font, and stand-in metrics for tests without font files.
#pragma once
#include <filesystem>
#include <vector>

#include "platform/graphics_backend.h"

namespace platform::gfx {

// Renders characters 0..255 (Latin-1 = Unicode) at size pixels; style bits:
// 1 bold, 2 italic (4, smoothed, is the texture's filtering, not the render).
// glyphs gets one white-with-coverage bitmap per character. False on failure.
bool RenderFont(const std::filesystem::path& path, int size, int style, FontData& font,
                std::vector<Pixels>& glyphs);
void BuiltinFont(FontData& font, std::vector<Pixels>& glyphs);
// Metrics only: every character size / 2 wide (at least 1), size high.
void FakeFont(int size, FontData& font);

float MeasureText(const FontData& font, const std::string& text);

}  // namespace platform::gfx
