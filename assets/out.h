// Where a group writes: the data folder, plus the record of images written for the contact sheet.
// Every writer creates the folders it needs; paths are relative to the data folder ("249/NMERaw.png").
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

struct Canvas;

// One image as written, kept for the contact sheet (8-bit straight RGBA).
struct WrittenImage {
  std::string name;
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
};

struct Out {
  std::filesystem::path root;                   // the data folder ("Files/")
  std::vector<WrittenImage>* images = nullptr;  // when set, WritePng keeps a copy here
  std::mutex* lock = nullptr;                   // guards `images` (groups run in parallel)

  // Absolute path of `rel`, its folder created.
  std::filesystem::path Path(const std::string& rel) const;
};

// Whole files. Each throws std::runtime_error on failure; main reports it and exits non-zero.
void WriteText(const Out& out, const std::string& rel, const std::string& text);
void CopyFileTo(const Out& out, const std::filesystem::path& from, const std::string& rel);
