// The fuzz targets' private program folder, their log and their input files.
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/log.h"
#include "framework/settings.h"
#include "platform/files.h"

namespace fuzz {
namespace {

std::filesystem::path root;

void RemoveFolder() {
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}

}  // namespace

void Begin() {
  if (root.empty()) {
    root = std::filesystem::temp_directory_path() / ("voltrick_fuzz_" + std::to_string(::getpid()));
    RemoveFolder();
    std::filesystem::create_directories(root / "Files" / fw::GameFolder() / "music");
    std::filesystem::create_directories(root / "Files" / "Common");
    std::atexit(RemoveFolder);
  }
  platform::SetProgramFolder(root);
  platform::ChangeDir("Files/");
  fw::CloseLog();
  fw::OpenLog();  // rewritten for every input; the platform's lines go there too
}

void Put(const std::string& name, const uint8_t* data, size_t size) {
  std::ofstream out(std::filesystem::path(platform::CurrentDir()) / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz target: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzz
