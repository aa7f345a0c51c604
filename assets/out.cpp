// Plain file writers shared by every group.
#include "out.h"

#include <fstream>
#include <stdexcept>

std::filesystem::path Out::Path(const std::string& rel) const {
  std::filesystem::path p = root / rel;
  std::filesystem::create_directories(p.parent_path());
  return p;
}

void WriteText(const Out& out, const std::string& rel, const std::string& text) {
  std::ofstream f(out.Path(rel), std::ios::binary | std::ios::trunc);
  f.write(text.data(), std::streamsize(text.size()));
  if (!f) throw std::runtime_error("cannot write " + rel);
}

void CopyFileTo(const Out& out, const std::filesystem::path& from, const std::string& rel) {
  std::error_code ec;
  std::filesystem::copy_file(from, out.Path(rel), std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) throw std::runtime_error("cannot copy " + from.string() + " to " + rel + ": " + ec.message());
}
