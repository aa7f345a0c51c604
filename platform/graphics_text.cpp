// Image-font handles: TrueType faces loaded at a size (cached by path, size
// and style), the selected font, and the unscaled text metrics.
#include <map>
#include <memory>
#include <vector>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/graphics_fonts.h"
#include "platform/graphics_registry.h"
#include "platform/log.h"

namespace platform {
using namespace gfx;

namespace {

std::vector<std::shared_ptr<FontData>> fonts(1);  // index = handle; slot 0 unused
std::map<std::string, std::shared_ptr<FontData>> fontCache;
std::shared_ptr<FontData> builtin;
int currentFont = 0;

std::shared_ptr<FontData> WithTexture(const std::vector<Pixels>& glyphs, int flags) {
  Backend* backend = &CurrentBackend();
  auto font = std::shared_ptr<FontData>(new FontData, [backend](FontData* f) {
    if (f->texture) backend->FreeTexture(f->texture);
    delete f;
  });
  if (!glyphs.empty()) font->texture = backend->CreateTexture(glyphs, flags);
  return font;
}

const FontData& Builtin() {
  if (!builtin) {
    FontData metrics;
    std::vector<Pixels> glyphs;
    BuiltinFont(metrics, glyphs);
    builtin = WithTexture(glyphs, 0);
    int texture = builtin->texture;
    *builtin = metrics;
    builtin->texture = texture;
  }
  return *builtin;
}

}  // namespace

namespace gfx {
const FontData& CurrentFontData() {
  if (currentFont > 0 && currentFont < int(fonts.size()) && fonts[size_t(currentFont)])
    return *fonts[size_t(currentFont)];
  return Builtin();
}

void ResetFonts() {
  fonts.assign(1, nullptr);
  fontCache.clear();
  builtin.reset();
  currentFont = 0;
}
}  // namespace gfx

int LoadImageFont(const std::string& path, int size, int style) {
  auto real = ResolvePath(path);
  std::string key = real.string() + "|" + std::to_string(size) + "|" + std::to_string(style);
  auto cached = fontCache.find(key);
  if (!real.empty() && cached != fontCache.end()) {
    fonts.push_back(cached->second);
    return int(fonts.size()) - 1;
  }
  FontData metrics;
  std::vector<Pixels> glyphs;
  std::string error = "outside the data folder";
  int oversized = 0;
  bool ok = !real.empty() && RenderFont(real, size, style, metrics, glyphs, error, oversized);
  if (!ok && !real.empty() && size > 0 && CurrentBackend().FakeMissingFonts()) {
    FakeFont(size, metrics);
    ok = true;
  }
  const std::string what = path + " at size " + std::to_string(size);
  if (!ok) {
    LogLine("\tCould not load font " + what + ": " + error);
    return 0;
  }
  if (oversized > 0)
    LogLine("\tFont " + what + ": glyphs far larger than the size left blank: " + std::to_string(oversized));
  auto font = WithTexture(glyphs, (style & 4) ? FILTEREDIMAGE : 0);
  int texture = font->texture;
  *font = metrics;
  font->texture = texture;
  fontCache[key] = font;
  fonts.push_back(std::move(font));
  return int(fonts.size()) - 1;
}

void SetImageFont(int font) {
  currentFont = (font > 0 && font < int(fonts.size()) && fonts[size_t(font)]) ? font : 0;
}

int GetImageFont() { return currentFont; }

float TextWidth(const std::string& text) { return MeasureText(CurrentFontData(), text); }
float TextHeight(const std::string&) { return float(CurrentFontData().height); }

}  // namespace platform
