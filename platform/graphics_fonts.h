// Image fonts: TrueType faces rendered by FreeType into glyph bitmaps, the
// built-in 8 x 16 font, and stand-in metrics for tests without font files.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/graphics_backend.h"

namespace platform::gfx {

// A glyph whose box spans more than this many times the size (and 16 pixels)
// is left blank: real faces stay within about 1.1 times the size, while a
// damaged one can ask for a bitmap of gigabytes.
constexpr int kGlyphSpan = 4;
// The most memory one font's glyph bitmaps may take, as RGBA.
constexpr int64_t kMaxFontBytes = int64_t(64) << 20;

// Renders characters 0..255 (Latin-1 = Unicode) at size pixels; style bits:
// 1 bold, 2 italic (4, smoothed, is the texture's filtering, not the render).
// glyphs gets one white-with-coverage bitmap per character. Each glyph's box
// is checked before it is rendered: oversized counts the glyphs left blank.
// False, with the reason in error, on failure; a face fails whole when its
// glyphs would need more than kMaxFontBytes, or when every glyph it has is
// oversized.
bool RenderFont(const std::filesystem::path& path, int size, int style, FontData& font,
                std::vector<Pixels>& glyphs, std::string& error, int& oversized);
void BuiltinFont(FontData& font, std::vector<Pixels>& glyphs);
// Metrics only: every character size / 2 wide (at least 1), size high.
void FakeFont(int size, FontData& font);

float MeasureText(const FontData& font, const std::string& text);

}  // namespace platform::gfx
