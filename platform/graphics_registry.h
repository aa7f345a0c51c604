// The handles of the drawing layer: images (with their own drawing handle
// point), image fonts and pixmaps, shared between the layer's source files.
#pragma once
#include <memory>

#include "platform/graphics_backend.h"

namespace platform::gfx {

struct ImageEntry {              // what one image handle holds
  std::shared_ptr<ImageData> data;
  float handleX = 0, handleY = 0;
};

const ImageEntry* FindImage(int image);   // nullptr for 0 and unknown handles
const FontData& CurrentFontData();        // the selected font, else the built-in one
void ResetImages();                       // drops every image and pixmap handle and the cache
int LivePixmaps();                        // pixmaps made and not freed (tests check screens free theirs)
void ResetFonts();                        // drops every font handle and the cache

}  // namespace platform::gfx
