// FreeType rendering of image fonts, and the built-in font made at build time
// from a free monospaced face (see platform/tools/make_builtin_font.cpp).
#include "platform/graphics_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H

#include <algorithm>

#include "builtin_font_data.inc"

namespace platform::gfx {
namespace {

FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l)) l = nullptr;
    return l;
  }();
  return lib;
}

int Round26(FT_Pos v) { return int((v + 32) >> 6); }

// The pixel size of the bitmap FreeType would render for the loaded glyph,
// from its outline's box (or the bitmap a bitmap face already holds).
void GlyphBox(FT_GlyphSlot slot, int64_t& w, int64_t& h) {
  w = h = 0;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    w = (int64_t(box.xMax + 63) >> 6) - (int64_t(box.xMin) >> 6);
    h = (int64_t(box.yMax + 63) >> 6) - (int64_t(box.yMin) >> 6);
  } else if (slot->format == FT_GLYPH_FORMAT_BITMAP) {
    w = slot->bitmap.width;
    h = slot->bitmap.rows;
  }
}

struct FaceCloser {
  FT_Face face = nullptr;
  ~FaceCloser() {
    if (face) FT_Done_Face(face);
  }
};

}  // namespace

bool RenderFont(const std::filesystem::path& path, int size, int style, FontData& font,
                std::vector<Pixels>& glyphs, std::string& error, int& oversized) {
  oversized = 0;
  FT_Library lib = Library();
  if (!lib) return error = "FreeType did not start", false;
  if (size <= 0 || size > 1024) return error = "size out of range", false;
  FaceCloser face;
  if (FT_New_Face(lib, path.c_str(), 0, &face.face)) return error = "not a readable font face", false;
  if (FT_Set_Pixel_Sizes(face.face, 0, FT_UInt(size))) return error = "the face has no such size", false;
  FT_Select_Charmap(face.face, FT_ENCODING_UNICODE);
  const int ascender = Round26(face.face->size->metrics.ascender);
  const int descender = Round26(face.face->size->metrics.descender);
  const int64_t span = std::max(16, kGlyphSpan * size);
  FontData out;
  out.height = std::max(1, ascender - descender);
  std::vector<Pixels> bitmaps(256);
  int64_t bytes = 0;
  int inked = 0;
  for (int c = 0; c < 256; ++c) {
    out.glyphs[c].missing = FT_Get_Char_Index(face.face, FT_ULong(c)) == 0;
    if (FT_Load_Char(face.face, FT_ULong(c), FT_LOAD_DEFAULT)) continue;
    FT_GlyphSlot slot = face.face->glyph;
    if (style & 1) FT_GlyphSlot_Embolden(slot);
    if (style & 2) FT_GlyphSlot_Oblique(slot);
    Glyph& g = out.glyphs[c];
    int64_t w = 0, h = 0;
    GlyphBox(slot, w, h);
    if (w > span || h > span) {
      ++oversized;
      continue;
    }
    g.advance = Round26(slot->advance.x);
    bytes += w * h * 4;
    if (bytes > kMaxFontBytes)
      return error = "its glyphs would take more than " + std::to_string(kMaxFontBytes >> 20) + " MB", false;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) continue;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) continue;
    g.x = slot->bitmap_left;
    g.y = ascender - slot->bitmap_top;
    g.w = int(bm.width);
    g.h = int(bm.rows);
    Pixels px(g.w, g.h);
    for (int y = 0; y < g.h; ++y)
      for (int x = 0; x < g.w; ++x) {
        uint8_t* p = px.At(x, y);
        p[0] = p[1] = p[2] = 255;
        p[3] = bm.buffer[y * bm.pitch + x];
      }
    bitmaps[c] = std::move(px);
    ++inked;
  }
  if (oversized > 0 && inked == 0) return error = "every glyph is far larger than the size", false;
  font = out;
  glyphs = std::move(bitmaps);
  return true;
}

void BuiltinFont(FontData& font, std::vector<Pixels>& glyphs) {
  font = FontData{};
  font.height = 16;
  glyphs.assign(256, Pixels());
  for (int c = 0; c < 256; ++c) {
    Glyph& g = font.glyphs[c];
    g.advance = 8;
    if (c < 32) continue;
    g.w = 8;
    g.h = 16;
    Pixels px(8, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 8; ++x) {
        uint8_t* p = px.At(x, y);
        p[0] = p[1] = p[2] = 255;
        p[3] = (kBuiltinFont[c - 32][y] & (0x80 >> x)) ? 255 : 0;
      }
    glyphs[c] = std::move(px);
  }
}

void FakeFont(int size, FontData& font) {
  font = FontData{};
  font.height = std::max(1, size);
  for (Glyph& g : font.glyphs) g.advance = std::max(1, size / 2);
}

float MeasureText(const FontData& font, const std::string& text) {
  int w = 0;
  for (unsigned char c : text) w += font.glyphs[c].advance;
  return float(w);
}

}  // namespace platform::gfx
