// Damaged and forged data files made in memory, byte by byte.
#include "hostile_files.h"

#include <ogg/ogg.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "platform/testing/sound_fixtures.h"

namespace hostile {
namespace {

void Put16(std::string& s, uint32_t v) {
  s.push_back(char(v >> 8 & 0xFF));
  s.push_back(char(v & 0xFF));
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, v >> 16);
  Put16(s, v & 0xFFFF);
}

std::string Unhex(const char* hex) {
  std::string out;
  for (size_t i = 0; hex[i] && hex[i + 1]; i += 2)
    out.push_back(char(std::stoi(std::string(hex + i, 2), nullptr, 16)));
  return out;
}

std::string PngChunk(const char* type, const std::string& data) {
  std::string body = std::string(type, 4) + data;
  std::string out;
  Put32(out, uint32_t(data.size()));
  out += body;
  Put32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
  return out;
}

}  // namespace

std::string HugePngHeader() {
  return Unhex(
      "89504e470d0a1a0a0000000d4948445200008000000080000806000000c47ca37f0000000b49444154789c63600002000005"
      "00017a5eab3f0000000049454e44ae426082");
}

std::string PngHeader(uint32_t width, uint32_t height) {
  std::string ihdr;
  Put32(ihdr, width);
  Put32(ihdr, height);
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter set, no interlace
  return Unhex("89504e470d0a1a0a") + PngChunk("IHDR", ihdr) +
         PngChunk("IDAT", Unhex("789c636000020000050001")) + PngChunk("IEND", "");
}

namespace {

// The stream's first `pages` pages (all when 0), the last kept one claiming
// `granule` samples.
std::string ClaimLength(std::string ogg, int64_t granule, int pages) {
  size_t at = 0, last = 0;
  for (int p = 0; (pages == 0 || p < pages) && at + 27 <= ogg.size(); ++p) {
    last = at;
    const auto* h = reinterpret_cast<const unsigned char*>(ogg.data() + at);
    size_t header = 27 + h[26], body = 0;
    for (int k = 0; k < h[26]; ++k) body += h[27 + k];
    at += header + body;
  }
  ogg.resize(at);
  for (int i = 0; i < 8; ++i) ogg[last + 6 + i] = char(uint64_t(granule) >> (8 * i) & 0xFF);
  auto* page = reinterpret_cast<unsigned char*>(ogg.data() + last);
  ogg_page og;
  og.header = page;
  og.header_len = 27 + page[26];
  og.body = page + og.header_len;
  og.body_len = long(at - last) - og.header_len;
  ogg_page_checksum_set(&og);
  return ogg;
}

}  // namespace

std::string ForgedOgg(int64_t granule) {
  // Noise compresses badly, so a few seconds fill many pages.
  std::vector<float> noise(44100 * 2 * 4);
  uint32_t s = 12345;
  for (float& v : noise) {
    s = s * 1103515245u + 12345u;
    v = float(int(s >> 16 & 0x7FFF) - 16384) / 32768.0f;
  }
  return ClaimLength(platform::testing::EncodeOgg(noise, 2, 44100), granule, 5);
}

std::string LongSilence() {
  std::vector<float> silence(size_t(8000) * 660);
  return ClaimLength(platform::testing::EncodeOgg(silence, 1, 8000, 0.0f), 8000, 0);
}

std::string TrueType(int unitsPerEm, const std::vector<Square>& squares) {
  std::vector<Square> glyphs = squares;
  const uint32_t count = uint32_t(glyphs.size()) + 1;
  int top = 0;
  for (const Square& g : glyphs) top = std::max(top, g.half);

  std::string glyf, loca, hmtx;
  Put32(loca, 0);  // glyph 0 starts and ends at 0
  Put32(loca, 0);
  Put16(hmtx, 0);  // glyph 0: empty, no advance
  Put16(hmtx, 0);
  for (const Square& g : glyphs) {
    const uint32_t h = uint32_t(g.half), side = 2 * h;
    Put16(glyf, 1);  // one contour
    for (uint32_t v : {-h, -h, h, h}) Put16(glyf, v);
    Put16(glyf, 3);                  // its last point
    Put16(glyf, 0);                  // no instructions
    glyf += std::string(4, '\x01');  // four points on the curve, coordinates as 16-bit steps
    for (uint32_t v : {-h, side, 0u, -side}) Put16(glyf, v);
    for (uint32_t v : {-h, 0u, side, 0u}) Put16(glyf, v);
    Put32(loca, uint32_t(glyf.size()));
    Put16(hmtx, side);
    Put16(hmtx, -h);
  }

  std::string head;
  Put32(head, 0x00010000);
  Put32(head, 0x00010000);
  Put32(head, 0);
  Put32(head, 0x5F0F3CF5);
  Put16(head, 0x000B);
  Put16(head, uint32_t(unitsPerEm));
  head += std::string(16, '\0');  // created, modified
  for (int v : {-top, -top, top, top}) Put16(head, uint32_t(v));
  for (uint32_t v : {0u, 8u, 2u, 1u, 0u})
    Put16(head, v);  // style, smallest size, direction, long loca, format

  std::string hhea;
  Put32(hhea, 0x00010000);
  for (int v : {unitsPerEm * 4 / 5, -unitsPerEm / 5, 0, 2 * top, -top, -top, top, 1, 0, 0, 0, 0, 0, 0, 0})
    Put16(hhea, uint32_t(v));
  Put16(hhea, count);

  std::string maxp;
  Put32(maxp, 0x00010000);
  Put16(maxp, count);
  for (uint32_t v : {4u, 1u, 0u, 0u, 2u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u}) Put16(maxp, v);

  std::sort(glyphs.begin(), glyphs.end(), [](const Square& a, const Square& b) { return a.code < b.code; });
  const uint32_t segs = count;  // one per glyph, then the closing 0xFFFF segment
  uint32_t range = 1;
  while (range * 2 <= segs) range *= 2;
  uint32_t selector = 0;
  while ((1u << (selector + 1)) <= range) ++selector;
  std::string cmap;
  Put16(cmap, 0);
  Put16(cmap, 1);
  Put16(cmap, 3);  // Windows, Unicode
  Put16(cmap, 1);
  Put32(cmap, 12);
  for (uint32_t v : {4u, 16 + 8 * segs, 0u, 2 * segs, 2 * range, selector, 2 * segs - 2 * range})
    Put16(cmap, v);
  for (const Square& g : glyphs) Put16(cmap, uint32_t(g.code));
  Put16(cmap, 0xFFFF);
  Put16(cmap, 0);
  for (const Square& g : glyphs) Put16(cmap, uint32_t(g.code));
  Put16(cmap, 0xFFFF);
  for (uint32_t k = 0; k < glyphs.size(); ++k) {
    // The glyph of a code is its place in `squares`, plus one.
    uint32_t glyph = 1 + uint32_t(std::find_if(squares.begin(), squares.end(),
                                               [&](const Square& s) { return s.code == glyphs[k].code; }) -
                                  squares.begin());
    Put16(cmap, (glyph - uint32_t(glyphs[k].code)) & 0xFFFF);
  }
  Put16(cmap, 1);
  for (uint32_t k = 0; k < segs; ++k) Put16(cmap, 0);

  const std::pair<const char*, std::string*> tables[] = {{"cmap", &cmap}, {"glyf", &glyf}, {"head", &head},
                                                         {"hhea", &hhea}, {"hmtx", &hmtx}, {"loca", &loca},
                                                         {"maxp", &maxp}};
  std::string font, data;
  Put32(font, 0x00010000);
  Put16(font, 7);
  for (uint32_t v : {64u, 2u, 48u}) Put16(font, v);
  const uint32_t start = 12 + 16 * 7;
  for (const auto& [tag, bytes] : tables) {
    while (data.size() % 4) data.push_back('\0');
    font += tag;
    Put32(font, 0);  // checksums are not checked
    Put32(font, start + uint32_t(data.size()));
    Put32(font, uint32_t(bytes->size()));
    data += *bytes;
  }
  return font + data;
}

std::string ShrinkEm(std::string face, int by) {
  const auto* b = reinterpret_cast<const unsigned char*>(face.data());
  const int tables = b[4] << 8 | b[5];
  for (int t = 0; t < tables; ++t) {
    const unsigned char* rec = b + 12 + 16 * t;
    if (std::memcmp(rec, "head", 4) != 0) continue;
    size_t at = size_t(rec[8]) << 24 | size_t(rec[9]) << 16 | size_t(rec[10]) << 8 | rec[11];
    int em = b[at + 18] << 8 | b[at + 19];
    em = std::max(16, em / by);
    face[at + 18] = char(em >> 8);
    face[at + 19] = char(em & 0xFF);
  }
  return face;
}

}  // namespace hostile
