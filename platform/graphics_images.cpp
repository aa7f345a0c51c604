// Image and pixmap handles: loading PNG files (masked, cut into cells, cached
// by path so a reload shares the pixels), created and grabbed images, and
// pixmaps with their PNG writer.
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/graphics_png.h"
#include "platform/graphics_registry.h"
#include "platform/log.h"

namespace platform {
using namespace gfx;

namespace {

std::vector<ImageEntry> images(1);               // index = handle; slot 0 unused
std::map<std::string, std::shared_ptr<ImageData>> imageCache;
std::map<int, Pixels> pixmaps;
int nextPixmap = 1;
bool autoMid = false;

int ResolveFlags(int flags) { return flags == -1 ? (MASKEDIMAGE | FILTEREDIMAGE) : flags; }

std::shared_ptr<ImageData> NewImageData(const std::vector<Pixels>& frames, int w, int h, int flags) {
  Backend* backend = &CurrentBackend();
  auto data = std::shared_ptr<ImageData>(new ImageData, [backend](ImageData* d) {
    if (d->texture) backend->FreeTexture(d->texture);
    delete d;
  });
  data->width = w;
  data->height = h;
  data->frames = int(frames.size());
  data->flags = flags;
  data->texture = backend->CreateTexture(frames, flags);
  return data;
}

int AddHandle(std::shared_ptr<ImageData> data) {
  ImageEntry e;
  if (autoMid) {
    e.handleX = data->width * 0.5f;
    e.handleY = data->height * 0.5f;
  }
  e.data = std::move(data);
  images.push_back(std::move(e));
  return int(images.size()) - 1;
}

// Pure black becomes transparent, but only in files without an alpha channel.
void ApplyMask(Pixels& px) {
  if (px.alpha) return;
  for (size_t i = 0; i < px.rgba.size(); i += 4)
    if (px.rgba[i] == 0 && px.rgba[i + 1] == 0 && px.rgba[i + 2] == 0) px.rgba[i + 3] = 0;
}

bool ReadImageFile(const std::string& path, Pixels& px, std::string& error) {
  auto real = ResolvePath(path);
  if (real.empty()) {
    error = "outside the data folder";
    return false;
  }
  if (CurrentBackend().FakeImageFile(real, px)) return true;
  if (!std::filesystem::is_regular_file(real)) {
    error = "file missing";
    return false;
  }
  return ReadPng(real, px, CurrentBackend().MaxTextureSize(), error);
}

int LoadCells(const std::string& path, int cw, int ch, int first, int count, int flags, bool whole) {
  flags = ResolveFlags(flags);
  auto real = ResolvePath(path);
  std::string key = real.string() + "|" + std::to_string(flags) + "|" +
                    (whole ? "whole" : std::to_string(cw) + "x" + std::to_string(ch) + "+" +
                                           std::to_string(first) + "#" + std::to_string(count));
  auto cached = imageCache.find(key);
  if (!real.empty() && cached != imageCache.end()) return AddHandle(cached->second);

  Pixels px;
  std::string error;
  if (!ReadImageFile(path, px, error)) {
    LogLine("\tCould not load image " + path + ": " + error);
    return 0;
  }
  if (flags & MASKEDIMAGE) ApplyMask(px);
  if (whole) {
    cw = px.width, ch = px.height, first = 0, count = 1;
  }
  int cols = cw > 0 ? px.width / cw : 0;
  int rows = ch > 0 ? px.height / ch : 0;
  if (cw <= 0 || ch <= 0 || first < 0 || count < 1 || int64_t(first) + count > int64_t(cols) * rows) {
    LogLine("\tCould not cut " + std::to_string(count) + " cells of " + std::to_string(cw) + "x" +
            std::to_string(ch) + " from image " + path);
    return 0;
  }
  std::vector<Pixels> frames;
  frames.reserve(size_t(count));
  for (int k = 0; k < count; ++k) {
    int i = first + k;
    int x0 = (i % cols) * cw, y0 = (i / cols) * ch;
    Pixels cell(cw, ch, px.alpha);
    for (int y = 0; y < ch; ++y)
      std::copy_n(px.At(x0, y0 + y), size_t(cw) * 4, cell.At(0, y));
    frames.push_back(std::move(cell));
  }
  auto data = NewImageData(frames, cw, ch, flags);
  imageCache[key] = data;
  return AddHandle(std::move(data));
}

ImageEntry* Entry(int image) {
  if (image <= 0 || image >= int(images.size()) || !images[size_t(image)].data) return nullptr;
  return &images[size_t(image)];
}

Pixels* FindPixmap(int pixmap) {
  auto it = pixmaps.find(pixmap);
  return it == pixmaps.end() ? nullptr : &it->second;
}

// The back buffer's alpha is no part of the picture.
Pixels ReadOpaque(int x, int y, int w, int h) {
  Pixels px = CurrentBackend().ReadPixels(x, y, w, h);
  px.alpha = false;
  for (size_t i = 3; i < px.rgba.size(); i += 4) px.rgba[i] = 255;
  return px;
}

int AddPixmap(Pixels px) {
  pixmaps[nextPixmap] = std::move(px);
  return nextPixmap++;
}

}  // namespace

namespace gfx {
const ImageEntry* FindImage(int image) { return Entry(image); }

void ResetImages() {
  images.assign(1, ImageEntry{});
  imageCache.clear();
  pixmaps.clear();
  autoMid = false;
}

int LivePixmaps() { return int(pixmaps.size()); }
}  // namespace gfx

int LoadImage(const std::string& path, int flags) { return LoadCells(path, 0, 0, 0, 1, flags, true); }

int LoadAnimImage(const std::string& path, int cellWidth, int cellHeight, int first, int count, int flags) {
  return LoadCells(path, cellWidth, cellHeight, first, count, flags, false);
}

int CreateImage(int width, int height, int frames, int flags) {
  if (width <= 0 || height <= 0 || frames <= 0 || int64_t(width) * height > (1 << 26)) return 0;
  std::vector<Pixels> blank(size_t(frames), Pixels(width, height));
  return AddHandle(NewImageData(blank, width, height, ResolveFlags(flags)));
}

void GrabImage(int image, int x, int y, int frame) {
  ImageEntry* e = Entry(image);
  if (!e || frame < 0 || frame >= e->data->frames) return;
  Pixels px = ReadOpaque(x, y, e->data->width, e->data->height);
  if (e->data->flags & MASKEDIMAGE) ApplyMask(px);
  CurrentBackend().UpdateFrame(e->data->texture, frame, px);
}

int ImageWidth(int image) { return Entry(image) ? Entry(image)->data->width : 0; }
int ImageHeight(int image) { return Entry(image) ? Entry(image)->data->height : 0; }
int ImageFrames(int image) { return Entry(image) ? Entry(image)->data->frames : 0; }

void FreeImage(int image) {
  if (ImageEntry* e = Entry(image)) e->data.reset();
}

void SetImageHandle(int image, float x, float y) {
  if (ImageEntry* e = Entry(image)) e->handleX = x, e->handleY = y;
}

void MidHandleImage(int image) {
  if (ImageEntry* e = Entry(image)) SetImageHandle(image, e->data->width * 0.5f, e->data->height * 0.5f);
}

void AutoMidHandle(bool on) { autoMid = on; }

int LoadPixmap(const std::string& path) {
  Pixels px;
  std::string error;
  if (!ReadImageFile(path, px, error)) {
    LogLine("\tCould not load pixmap " + path + ": " + error);
    return 0;
  }
  return AddPixmap(std::move(px));
}

int GrabPixmap(int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  return AddPixmap(ReadOpaque(x, y, width, height));
}

int SavePixmapPNG(int pixmap, const std::string& path, int compression) {
  Pixels* px = FindPixmap(pixmap);
  auto real = ResolvePath(path);
  if (!px || real.empty()) return 0;
  return WritePng(real, *px, compression) ? 1 : 0;
}

void FreePixmap(int pixmap) { pixmaps.erase(pixmap); }

int CreatePixmap(int width, int height, bool alpha) {
  if (width <= 0 || height <= 0 || int64_t(width) * height > (1 << 26)) return 0;
  Pixels px(width, height, alpha);
  return AddPixmap(std::move(px));
}

int PixmapWidth(int pixmap) { return FindPixmap(pixmap) ? FindPixmap(pixmap)->width : 0; }
int PixmapHeight(int pixmap) { return FindPixmap(pixmap) ? FindPixmap(pixmap)->height : 0; }
unsigned char* PixmapPixels(int pixmap) {
  Pixels* px = FindPixmap(pixmap);
  return px ? px->rgba.data() : nullptr;
}

}  // namespace platform
