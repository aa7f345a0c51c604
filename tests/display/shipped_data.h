// A temporary program folder for display tests, and its log read back: "Files/Common/" copied from the
// data the build generated beside the test program, and the game's folder
// "Files/249/" empty or copied too. The platform's files are pointed at it.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/log.h"

#include "platform/files.h"

namespace displaytest {

inline std::filesystem::path UseShippedData(const std::string& tag, bool withGameFolder) {
  namespace fs = std::filesystem;
  fs::path shipped = fs::read_symlink("/proc/self/exe").parent_path() / "Files";
  fs::path root = fs::temp_directory_path() / ("voltrick_" + tag + "_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Files");
  fs::copy(shipped / "Common", root / "Files" / "Common", fs::copy_options::recursive);
  if (withGameFolder) {
    fs::copy(shipped / "249", root / "Files" / "249", fs::copy_options::recursive);
    fs::remove(root / "Files" / "249" / "scores.dat");
  } else {
    fs::create_directories(root / "Files" / "249");
  }
  platform::SetProgramFolder(root);
  return root;
}

// Closes the log and returns the lines of "Files/Debug.txt" without their CR LF.
inline std::vector<std::string> LogLines(const std::filesystem::path& root) {
  fw::CloseLog();
  std::ifstream in(root / "Files" / "Debug.txt", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.size() - (l.ends_with('\r') ? 1 : 0)));
  return lines;
}

}  // namespace displaytest
