// A temporary program folder with "Files/" and the game's folder "249/" for
// framework tests, and a reader for the log those tests write.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/log.h"
#include "platform/files.h"

namespace fwtest {

class TempDataFolder {
 public:
  explicit TempDataFolder(const std::string& tag) {
    root = std::filesystem::temp_directory_path() / ("voltrick_" + tag + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Files" / "249");
    std::filesystem::create_directories(root / "Files" / "Common");
    platform::SetProgramFolder(root);
    platform::ChangeDir("Files/");
  }
  ~TempDataFolder() {
    fw::CloseLog();
    std::filesystem::remove_all(root);
  }
  std::filesystem::path Files() const { return root / "Files"; }

  std::string Bytes(const std::string& name) const {
    std::ifstream in(Files() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Files() / name, std::ios::binary) << bytes;
  }
  // Closes the log and returns its lines without their CR LF.
  std::vector<std::string> LogLines() const {
    fw::CloseLog();
    std::vector<std::string> lines;
    std::string all = Bytes("Debug.txt"), line;
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i] == '\r' && i + 1 < all.size() && all[i + 1] == '\n') {
        lines.push_back(line);
        line.clear();
        ++i;
      } else {
        line.push_back(all[i]);
      }
    }
    return lines;
  }

  std::filesystem::path root;
};

}  // namespace fwtest
