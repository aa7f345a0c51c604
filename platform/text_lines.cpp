// Splitting a text file into lines in place: each line stays where it lies in
// the file's bytes, its CR bytes taken out by moving the rest of it down, so
// a file of any size costs one buffer and one view a line.
#include "platform/text_lines.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/files.h"

namespace platform {
namespace {

// The first `c` in [from, end), or end.
char* Find(char* from, char* end, char c) {
  auto* at = static_cast<char*>(std::memchr(from, c, size_t(end - from)));
  return at ? at : end;
}

// Takes the CR bytes out of [from, end), moving what follows each one down;
// returns the new end. A CR LF line's one CR, at its end, moves nothing.
char* DropCr(char* from, char* end) {
  char* to = from;
  for (char* at = from;;) {
    char* cr = Find(at, end, '\r');
    if (to != at) std::memmove(to, at, size_t(cr - at));
    to += cr - at;
    if (cr == end) return to;
    at = cr + 1;
  }
}

}  // namespace

bool TextLines::Read(const std::string& name, size_t longest) {
  lines_.clear();
  if (!ReadWholeFile(name, bytes_)) {
    bytes_.clear();
    return false;
  }
  SplitHeld(longest);
  return true;
}

void TextLines::Split(std::string bytes, size_t longest) {
  bytes_ = std::move(bytes);
  SplitHeld(longest);
}

void TextLines::SplitHeld(size_t longest) {
  lines_.clear();
  char* at = bytes_.data();
  char* const end = at + bytes_.size();
  const bool lfEnds = Find(at, end, '\n') != end;
  const char ender = lfEnds ? '\n' : '\r';
  char* nextEnder = Find(at, end, ender);
  char* nextNul = Find(at, end, '\0');
  while (at < end) {
    if (nextEnder < at) nextEnder = Find(at, end, ender);
    if (nextNul < at) nextNul = Find(at, end, '\0');
    char* stop = std::min(nextEnder, nextNul);
    char* kept = lfEnds ? DropCr(at, stop) : stop;
    lines_.emplace_back(at, std::min(size_t(kept - at), longest));
    if (stop == end) break;  // the last line, without a line end
    at = stop + 1;
  }
}

}  // namespace platform
