// Reading and writing "scores.dat": two lines per record (eight fields, then
// the thirty results), newest first, fields joined by "|", lines ended CR LF.
#include "framework/score_file.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "framework/tables.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"
#include "platform/text_lines.h"

namespace fw {
using namespace platform;

namespace {
const char* kFile = "scores.dat";
const std::string kNoField = "-+-";

// Set when "scores.dat" existed but could not be read: writing over it would
// lose a history that may only be locked or unreadable for the moment.
bool keepUnreadFile = false;

bool Blank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
  return text;
}

// All fields of a line at once, cut exactly as SplitText(line, "|", k, 0)
// cuts field k: the line trimmed at both ends, then split at every "|".
// One pass per line instead of one per field keeps large files fast.
void Fields(std::string_view line, std::vector<std::string_view>& out) {
  line = Trimmed(line);
  out.clear();
  size_t start = 0;
  for (;;) {
    size_t bar = line.find('|', start);
    if (bar == std::string_view::npos) {
      out.push_back(line.substr(start));
      return;
    }
    out.push_back(line.substr(start, bar - start));
    start = bar + 1;
  }
}

std::string_view Field(const std::vector<std::string_view>& fields, size_t k) {
  return k >= 1 && k <= fields.size() ? fields[k - 1] : std::string_view(kNoField);
}

// A field read as the text-to-integer conversion reads it: blanks, an
// optional sign, then decimal digits, or hexadecimal ones after "$", or
// binary ones after "%", up to the first character that is not one; no digits
// read as 0. Clamps instead of wrapping past the 64-bit range. `length` is
// how many characters the number took, 0 when the field holds no digits.
int64_t ReadNumber(std::string_view text, size_t& length) {
  size_t i = 0;
  while (i < text.size() && Blank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  uint64_t base = 10;
  if (i < text.size() && text[i] == '$')
    base = 16, ++i;
  else if (i < text.size() && text[i] == '%')
    base = 2, ++i;
  // Magnitudes stop growing one past the largest positive value, so
  // -9223372036854775808 still reads exactly and anything larger clamps.
  const uint64_t cap = uint64_t(std::numeric_limits<int64_t>::max()) + 1;
  const size_t digits = i;
  uint64_t v = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    uint64_t d;
    if (c >= '0' && c <= '9') d = uint64_t(c - '0');
    else if (base == 16 && c >= 'a' && c <= 'f') d = uint64_t(c - 'a' + 10);
    else if (base == 16 && c >= 'A' && c <= 'F') d = uint64_t(c - 'A' + 10);
    else break;
    if (d >= base) break;
    v = (v > (cap - d) / base) ? cap : v * base + d;
  }
  length = i > digits ? i : 0;
  if (negative) return v >= cap ? std::numeric_limits<int64_t>::min() : -int64_t(v);
  return v >= cap ? std::numeric_limits<int64_t>::max() : int64_t(v);
}

size_t NumberLength(std::string_view f) {
  size_t length;
  ReadNumber(f, length);
  return length;
}

// A field that is a number and nothing else, blanks around it allowed: what
// every field of a results line holds.
bool WholeNumber(std::string_view f) {
  size_t n = NumberLength(f);
  return n > 0 && Trimmed(f.substr(n)).empty();
}

bool StartsWithNumber(std::string_view f) { return NumberLength(f) > 0; }

// What a line of the file is, told from its fields alone, so one damaged line
// never shifts the lines after it.
// - Record: a record line wherever it stands. Either fewer than thirty
//   fields, the first starting with a number and the second (the name) not a
//   number, but not a number with a stray bar ("5|"); or exactly eight
//   fields, the name not a number and fields 3 to 8 starting with numbers,
//   whatever the first holds (its score then reads 0).
// - Results: what may be a results line. Thirty fields or more make a whole
//   one, whatever they hold (each field reads as the conversion reads it);
//   a shorter line whose first field starts with a number is a cut or
//   damaged one, a fragment of one, or a record whose name is a number, which
//   the reader tells by where it stands and by what follows it.
// - Junk: anything else (a blank line, a stray "|", binary junk), skipped
//   wherever it stands.
enum class LineKind { Junk, Record, Results };

struct Line {
  std::string_view text;
  LineKind kind;
  bool whole;        // Results of thirty fields or more
  bool numericName;  // Results of fewer whose second field is a number
};

Line Classify(std::string_view text, const std::vector<std::string_view>& fields) {
  const size_t n = fields.size();
  if (n >= 30) return {text, LineKind::Results, true, false};
  const bool numbered = StartsWithNumber(fields[0]);
  const bool numericName = n >= 2 && WholeNumber(fields[1]);
  if (n >= 2 && !numericName) {
    if (numbered && (n > 2 || !Trimmed(fields[1]).empty())) return {text, LineKind::Record, false, false};
    if (n == 8 && std::all_of(fields.begin() + 2, fields.end(), StartsWithNumber))
      return {text, LineKind::Record, false, false};
  }
  if (!numbered) return {text, LineKind::Junk, false, false};
  return {text, LineKind::Results, false, numericName};
}

// Whether the first line after `at` that is not junk is a whole results line.
bool WholeResultsFollow(const std::vector<Line>& lines, size_t at) {
  for (size_t i = at + 1; i < lines.size(); ++i)
    if (lines[i].kind != LineKind::Junk) return lines[i].whole;
  return false;
}

std::string RecordLine(const Scores& s) {
  std::string line = Str(s.Score) + "|" + CleanName(s.Name) + "|" + Str(s.Badges) + "|" + Str(s.Timestamp) +
                     "|" + Str(s.Level) + "|" + Str(s.GameMode) + "|" + Str(s.GameFlags) + "|" + Str(s.Quit);
  return line;
}

std::string BestLine(const Scores& s) {
  std::string line;
  for (int k = 1; k <= 30; ++k) {
    if (k > 1) line += '|';
    line += Str(s.Best[k]);
  }
  return line;
}
}  // namespace

int64_t ScoreField64(std::string_view text) {
  size_t length;
  return ReadNumber(text, length);
}

int32_t ScoreField32(std::string_view text) {
  int64_t v = ScoreField64(text);
  uint64_t mag = v < 0 ? uint64_t(0) - uint64_t(v) : uint64_t(v);
  const uint64_t top = uint64_t(std::numeric_limits<int32_t>::max());
  return int32_t(mag > top ? top : mag);
}

bool NameChar(int code) { return (code >= 32 && code <= 126 && code != '|') || (code >= 160 && code <= 255); }

std::string CleanName(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (out.size() == kNameMost) break;
    if (NameChar(static_cast<unsigned char>(c))) out += c;
  }
  return out;
}

int LoadScores() {
  RemoveStaleTemporaries(kFile);  // saves cut off in an earlier run
  int type = FileType(kFile);
  if (type == 0) return 0;
  TextLines file;
  if (type != 1 || !file.Read(kFile)) {
    keepUnreadFile = true;
    LogLine("\tscores.dat could not be read: the score history starts empty and the file is kept as it is");
    return 0;
  }
  keepUnreadFile = false;
  ClearList(Highscores);
  std::vector<Line> lines;
  lines.reserve(file.size());
  std::vector<std::string_view> f;
  for (std::string_view text : file) {
    Fields(text, f);
    lines.push_back(Classify(text, f));
  }
  bool first = true;
  ScoreRef waiting;  // the last record, until its results line or the next record line
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    if (line.kind == LineKind::Junk) continue;
    if (line.kind == LineKind::Results) {
      if (waiting) {
        // The record's results line by place, unless it is short and a whole
        // results line follows: then it is a fragment, and the whole line
        // the record's.
        if (!line.whole && WholeResultsFollow(lines, i)) continue;
        Fields(line.text, f);
        for (size_t k = 1; k <= 30; ++k) waiting->Best[k] = ScoreField32(Field(f, k));
        waiting = nullptr;
        continue;
      }
      // Where a record line belongs, results without their record or a piece
      // of them are skipped; a record whose name is a number has its whole
      // results line next.
      if (line.whole || !line.numericName || !WholeResultsFollow(lines, i)) continue;
    }
    Fields(line.text, f);
    auto rec = std::make_shared<Scores>();
    rec->Score = ScoreField64(Field(f, 1));
    // Trimmed before it is cut to length, so leading blanks take no room.
    rec->Name = Trim(CleanName(Trimmed(Field(f, 2))));
    rec->Badges = ScoreField32(Field(f, 3));
    rec->Timestamp = ScoreField64(Field(f, 4));
    rec->Level = ScoreField32(Field(f, 5));
    rec->GameMode = ScoreField32(Field(f, 6));
    rec->GameFlags = ScoreField32(Field(f, 7));
    rec->Quit = ScoreField32(Field(f, 8));
    if (first) MyName = rec->Name;
    first = false;
    ListAddLast(Highscores, rec);
    waiting = rec;  // a record without a results line keeps its table of zeros
  }
  // One stable sort gives the same order as sorting after every line: the
  // file's records newest first, equal stamps in file order. (It also lays
  // the list's links out together, which keeps the history screen's walk
  // over a long history fast.)
  SortList(Highscores);
  return 0;
}

int SaveScores() {
  if (keepUnreadFile) {
    LogLine("\tscores.dat was not saved: the file that could not be read is kept");
    return 0;
  }
  SortList(Highscores);
  std::string text;
  for (const auto& rec : Highscores) {
    text += RecordLine(*rec);
    text += "\r\n";
    text += BestLine(*rec);
    text += "\r\n";
  }
  Stream out = WriteFileAtomic(kFile);  // a failed save logs its own line
  WriteString(out, text);
  CloseFile(out);
  return 0;
}

int GetFlag(int32_t flags, int n) {
  if (n < 1 || n > 32) return 0;
  return (uint32_t(flags) >> (n - 1)) & 1u;
}

int32_t SetFlag(int32_t flags, int n, int v) {
  uint32_t set = uint32_t(flags) & 0x3FFFFFFFu;
  if (n < 1 || n > 30) return int32_t(set);
  uint32_t bit = 1u << (n - 1);
  return int32_t((set & ~bit) + (v ? bit : 0u));
}

}  // namespace fw
