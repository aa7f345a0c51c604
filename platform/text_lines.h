// The lines of a text file from outside the program (the settings, the score
// history, the song rules), split by one rule for every reader:
// - bytes that hold an LF end their lines at LF or NUL, and every CR byte is
//   dropped (CR LF files, and stray CRs inside a line);
// - bytes without any LF (saved with old Mac line ends) end their lines at CR
//   or NUL.
// The end of the bytes ends the last line; a line end at the very end starts
// no further, empty line, so empty bytes hold no lines.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TextLines {
 public:
  static constexpr size_t kWholeLines = std::string::npos;

  TextLines() = default;
  TextLines(const TextLines&) = delete;  // the lines are views of the bytes held here
  TextLines& operator=(const TextLines&) = delete;

  // Reads the file whole and splits it; false, holding no lines, when it
  // cannot be read. A line longer than `longest` keeps its first `longest`
  // bytes and the rest of it is ignored.
  bool Read(const std::string& name, size_t longest = kWholeLines);
  // Splits bytes already in memory by the same rule.
  void Split(std::string bytes, size_t longest = kWholeLines);

  size_t size() const { return lines_.size(); }
  std::string_view operator[](size_t i) const { return lines_[i]; }
  auto begin() const { return lines_.begin(); }
  auto end() const { return lines_.end(); }

 private:
  void SplitHeld(size_t longest);
  std::string bytes_;  // the file's bytes; each line's CR bytes are taken out in place
  std::vector<std::string_view> lines_;
};

}  // namespace platform
