// Damaged and forged data files made in memory: PNG headers that ask for huge
// pictures, Ogg Vorbis files whose last page claims a forged length, and
// TrueType faces whose glyphs are far larger than their em square.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hostile {

// The 68-byte PNG that claims 32768 x 32768 RGBA pixels and holds none.
std::string HugePngHeader();
// A PNG of the given size, colour type RGBA, whose image data is one empty
// zlib stream: the header is sound, the pixels are missing.
std::string PngHeader(uint32_t width, uint32_t height);

// The first five pages of a few seconds of Ogg Vorbis noise, the last of
// them claiming `granule` samples (its CRC made right again).
std::string ForgedOgg(int64_t granule);
// Eleven minutes of Ogg Vorbis silence (8 kHz mono) whose last page claims
// only one second.
std::string LongSilence();

struct Square {  // one glyph: a square centred on the origin
  int code;      // the character it is mapped to
  int half;      // half its side, in font units
};
// A minimal TrueType face (head, hhea, maxp, cmap, hmtx, loca, glyf): glyph 0
// is empty, glyph k is squares[k - 1] with an advance of its side.
std::string TrueType(int unitsPerEm, const std::vector<Square>& squares);
// A copy of a face with its unitsPerEm divided by `by`: every glyph grows by
// that factor at the same pixel size.
std::string ShrinkEm(std::string face, int by);

}  // namespace hostile
