// The score history file: exact bytes, round trips, damaged files, the
// unreadable-file guard, and the badge bit set.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "framework/score_file.h"
#include "framework/tables.h"
#include "framework/text_utils.h"
#include "child_process.h"
#include "framework_test_folder.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"

using namespace fw;
using platform::Str;
namespace fs = std::filesystem;

namespace {
class ScoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::ChangeDir("249/"));
    platform::ClearList(Highscores);
    MyName = "Player";
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(File(), fs::perms::owner_all, ec);
    platform::ClearList(Highscores);
    MyName = "Player";
  }
  fs::path File() const { return root / "Files" / "249" / "scores.dat"; }
  void Put(const std::string& bytes) const {
    std::ofstream out(File(), std::ios::binary);
    out << bytes;
  }
  std::string Bytes() const {
    std::ifstream in(File(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  static ScoreRef Add(int64_t score, const std::string& name, int64_t stamp) {
    auto r = std::make_shared<Scores>();
    r->Score = score;
    r->Name = name;
    r->Timestamp = stamp;
    platform::ListAddLast(Highscores, r);
    return r;
  }
  static std::vector<ScoreRef> All() { return Highscores.ToVector(); }
  // A file given line by line (CR LF), then what the next save writes and
  // the name taken from it.
  struct LinesAndSave {
    const char* what;
    std::vector<std::string> lines, saved;
    std::string myName;
  };
  void ExpectNextSave(const LinesAndSave& c) {
    SCOPED_TRACE(c.what);
    std::string bytes, want;
    for (const std::string& l : c.lines) bytes += l + "\r\n";
    for (const std::string& l : c.saved) want += l + "\r\n";
    Put(bytes);
    MyName = "Someone";
    ASSERT_EQ(LoadScores(), 0);
    EXPECT_EQ(MyName, c.myName);
    ASSERT_EQ(SaveScores(), 0);
    EXPECT_EQ(Bytes(), want);
  }
  fwtest::TempDataFolder folder{"scores"};
  const fs::path root = folder.root;
};

const char* kBest = "210|200|0|0|0|0|0|0|0|0|57|33|12|4|9|15|212|0|0|0|0|0|0|0|0|0|0|0|0|0";

// A results line of thirty values: the leading ones given ("5" or "5|-2"),
// the rest 0.
std::string Results(const std::string& lead) {
  std::string line = lead;
  for (auto k = std::count(lead.begin(), lead.end(), '|') + 1; k < 30; ++k) line += "|0";
  return line;
}
}  // namespace

TEST_F(ScoreFile, SavesTheExampleRecordByteForByte) {
  auto r = Add(410, "Player", 0);
  r->Level = 1;
  r->GameMode = 2;
  r->GameFlags = 6;
  int best[] = {210, 200, 0, 0, 0, 0, 0, 0, 0, 0, 57, 33, 12, 4, 9, 15, 212};
  for (int k = 1; k <= 17; ++k) r->Best[k] = best[k - 1];
  EXPECT_EQ(SaveScores(), 0);
  EXPECT_EQ(Bytes(), std::string("410|Player|0|0|1|2|6|0\r\n") + kBest + "\r\n");
}

TEST_F(ScoreFile, RoundTripKeepsRecordsAndOrder) {
  auto a = Add(-5, "  Ann  ", 300);
  a->Badges = 5;
  a->Level = -3;  // a negative 32-bit field comes back as its absolute value
  a->Quit = 1;
  a->Best[30] = 77;
  Add(9000000000LL, "B\xe9rt", 300);  // equal stamps keep their order
  Add(1, "Cy", -7);
  ASSERT_EQ(SaveScores(), 0);
  platform::ClearList(Highscores);
  ASSERT_EQ(LoadScores(), 0);
  auto v = All();
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0]->Name, "Ann");
  EXPECT_EQ(v[0]->Score, -5);
  EXPECT_EQ(v[0]->Badges, 5);
  EXPECT_EQ(v[0]->Level, 3);
  EXPECT_EQ(v[0]->Quit, 1);
  EXPECT_EQ(v[0]->Best[30], 77);
  EXPECT_EQ(v[0]->Best[0], 0);
  EXPECT_EQ(v[1]->Name, "B\xe9rt");
  EXPECT_EQ(v[1]->Score, 9000000000LL);
  EXPECT_EQ(v[2]->Timestamp, -7);
  EXPECT_EQ(MyName, "Ann");
}

TEST_F(ScoreFile, ReadsDamagedAndShortFiles) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> names;  // newest first
    std::string myName;
    int64_t firstScore;
    int firstLevel;
    int firstBest1;
  };
  const Case cases[] = {
      {"two fields", "7|Player\r\n" + Results("1") + "\r\n", {"Player"}, "Player", 7, 0, 1},
      {"blank-only name", "5|   |0|9\r\n\r\n", {""}, "", 5, 0, 0},
      {"leading blank lines", "\r\n\r\n\r\n3|Zed|0|4\r\n0\r\n", {"Zed"}, "Zed", 3, 0, 0},
      {"negative fields", "-3|N|0|1|-3|0|0|0\r\n" + Results("-4") + "\r\n", {"N"}, "N", -3, 3, 4},
      {"record line last", "8|End|0|1", {"End"}, "End", 8, 0, 0},
      {"empty file", "", {}, "Player", 0, 0, 0},
      {"no record lines", "hello\r\nworld\r\n", {}, "Player", 0, 0, 0},
      {"CR only", "1|A|0|5\r" + Results("2") + "\r3|B|0|9\r" + Results("4") + "\r", {"B", "A"}, "A", 3, 0, 4},
      {"NUL ends a line", std::string("1|A|0|5\0", 8) + Results("2") + "\r\n", {"A"}, "A", 1, 0, 2},
      {"huge and junk numbers",
       "99999999999999999999|H|$FFFFFFFFF|-99999999999999999999|x|%11|+2|3 \r\n" +
           Results("-2147483648|4294967296") + "\r\n",
       {"H"}, "H", INT64_MAX, 0, 2147483647},
      {"extra fields", "1|E|0|5|1|2|3|0|9|9\r\n" + std::string(kBest) + "|1|2\r\n", {"E"}, "E", 1, 1, 210},
      {"control and high characters in a name", "1|\x01" "Al\x7f\x9fi\x05 |0|5\r\n\r\n", {"Ali"}, "Ali", 1, 0, 0},
      {"equal stamps keep file order", "1|A|0|5\r\n\r\n2|B|0|5\r\n\r\n3|C|0|6\r\n\r\n", {"C", "A", "B"}, "A", 3,
       0, 0},
      {"a name that is a number", "5|007|0|9|0|0|0|0\r\n" + Results("3") + "\r\n", {"007"}, "007", 5, 0, 3},
      {"an empty name", "5||0|9|1|0|0|0\r\n" + Results("3") + "\r\n", {""}, "", 5, 1, 3},
      {"missing best line", "1|A|0|5\r\n2|B|0|6\r\n3|C|0|7\r\n\r\n", {"C", "B", "A"}, "A", 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::ClearList(Highscores);
    Add(1, "old", 1);
    MyName = "Player";
    Put(c.bytes);
    ASSERT_EQ(LoadScores(), 0);
    auto v = All();
    ASSERT_EQ(v.size(), c.names.size());
    for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i]->Name, c.names[i]);
    EXPECT_EQ(MyName, c.myName);
    if (v.empty()) continue;
    EXPECT_EQ(v[0]->Score, c.firstScore);
    EXPECT_EQ(v[0]->Level, c.firstLevel);
    EXPECT_EQ(v[0]->Best[1], c.firstBest1);
    // Whatever was read, the next save writes a file that reads back the same.
    ASSERT_EQ(SaveScores(), 0);
    std::string saved = Bytes();
    ASSERT_EQ(LoadScores(), 0);
    ASSERT_EQ(SaveScores(), 0);
    EXPECT_EQ(Bytes(), saved);
    for (size_t at = 0; (at = saved.find('\n', at)) != std::string::npos; ++at) {
      size_t prev = saved.rfind('\n', at - 1);
      std::string line = saved.substr(prev == std::string::npos ? 0 : prev + 1, at - (prev + 1));
      size_t bars = std::count(line.begin(), line.end(), '|');
      EXPECT_TRUE(bars == 7 || bars == 29) << line;
    }
  }
}

TEST_F(ScoreFile, DamagedLinesNeverCostAGoodRecord) {
  // Four records as the writer leaves them, newest first: lines 0..7.
  const std::string names[] = {"Ann", "Bob", "Cy", "Dee"};
  auto recordLine = [&](int i) { return Str(100 + i) + "|" + names[i] + "|0|" + Str(40 - i) + "|0|1|0|0"; };
  auto resultsLine = [](int i, bool kept) { return Results(kept ? Str(10 + i) + "|" + Str(20 + i) : "0"); };
  std::vector<std::string> good;
  for (int i = 0; i < 4; ++i) good.push_back(recordLine(i)), good.push_back(resultsLine(i, true));
  auto insert = [&](std::vector<std::pair<size_t, std::string>> junk) {
    auto lines = good;
    for (auto it = junk.rbegin(); it != junk.rend(); ++it)
      lines.insert(lines.begin() + it->first, it->second);
    return lines;
  };
  auto replace = [&](size_t at, const std::string& line) {
    auto lines = good;
    lines[at] = line;
    return lines;
  };
  auto remove = [&](size_t at) {
    auto lines = good;
    lines.erase(lines.begin() + at);
    return lines;
  };
  const std::string binary = "\x89PNG\x1a\x01|\xff\xfe|\x80\x7f";
  const std::vector<int> all = {0, 1, 2, 3};
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::vector<int> records;         // expected, newest first
    std::vector<int> withoutResults;  // of those, the ones whose table is all zeros
  };
  const Case cases[] = {
      {"blank line between a record and its results", insert({{1, ""}}), all, {}},
      {"blank lines between records", insert({{2, ""}, {4, "  "}, {6, ""}}), all, {}},
      {"stray bar between a record and its results", insert({{1, "|"}}), all, {}},
      {"stray bars between records", insert({{0, "|"}, {4, "||"}, {8, " | "}}), all, {}},
      {"missing results line", remove(3), all, {1}},
      {"blank results line", replace(3, ""), all, {1}},
      {"last results line missing", remove(7), all, {3}},
      {"results line without its record", remove(2), {0, 2, 3}, {}},
      // Read by place, each field as the conversion reads it: Bob's results, the rest 0.
      {"short results line", replace(3, "11|21|0"), all, {}},
      {"results line with a word", replace(3, Results("11|21|x")), all, {}},
      {"short results line with a word", replace(3, "11|21|x"), all, {}},
      {"binary junk", insert({{1, binary}, {4, binary}, {8, std::string("\0\xff|\0|\x01", 7)}}), all, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes, want;
    for (const std::string& l : c.lines) bytes += l + "\r\n";
    Put(bytes);
    ASSERT_EQ(LoadScores(), 0);
    auto v = All();
    ASSERT_EQ(v.size(), c.records.size());
    for (size_t i = 0; i < v.size(); ++i) {
      int n = c.records[i];
      bool kept = std::find(c.withoutResults.begin(), c.withoutResults.end(), n) == c.withoutResults.end();
      EXPECT_EQ(v[i]->Name, names[n]);
      EXPECT_EQ(v[i]->Score, 100 + n);
      EXPECT_EQ(v[i]->Best[1], kept ? 10 + n : 0);
      EXPECT_EQ(v[i]->Best[2], kept ? 20 + n : 0);
      want += recordLine(n) + "\r\n" + resultsLine(n, kept) + "\r\n";
    }
    EXPECT_EQ(MyName, "Ann");
    ASSERT_EQ(SaveScores(), 0);  // the next save writes the good records whole
    EXPECT_EQ(Bytes(), want);
  }

  // A long history with junk lines spread through it keeps every record.
  std::string bytes;
  for (int i = 0; i < 2000; ++i) {
    bytes += Str(i) + "|P" + Str(i) + "|0|" + Str(5000 - i) + "|0|0|0|0\r\n";
    if (i % 50 == 7) bytes += (i % 100 == 7 ? "\r\n" : "|\r\n");
    bytes += Results(Str(i)) + "\r\n";
  }
  Put(bytes);
  ASSERT_EQ(LoadScores(), 0);
  auto v = All();
  ASSERT_EQ(v.size(), 2000u);
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(v[i]->Name, "P" + Str(i));
    EXPECT_EQ(v[i]->Best[1], i);
  }
}

TEST_F(ScoreFile, ReadsWhatTheNumberConversionReads) {
  // Numbers in the conversion's whole syntax, a short record line with the
  // line after it as its results, and fragments of results lines that never
  // become records. Each case: the file's lines, then the next save's.
  const std::string a = Results("31|32"), b = Results("41|42"), zeros = Results("0");
  const std::string a29 = a.substr(0, a.rfind('|'));  // one number short of whole
  const LinesAndSave cases[] = {
      {"sign, hex and trailing letters",
       {"+5|PlusBob|0|65000000100|0|1|0|0", a, "7|Player", "1|2|3", "9|Carol|0|65000000050|0|1|0|0", b,
        "$1F|Ann|%11|$10|0|0|0|0", a, "12abc|Cy| 4|3x|0|0|0|0", b},
       {"5|PlusBob|0|65000000100|0|1|0|0", a, "9|Carol|0|65000000050|0|1|0|0", b, "31|Ann|3|16|0|0|0|0", a,
        "12|Cy|4|3|0|0|0|0", b, "7|Player|0|0|0|0|0|0", Results("1|2|3")},
       "PlusBob"},
      {"a two-field record takes the next line of numbers, zeros too",
       {"7|Player", zeros, "8|Bo|0|1", "+1|$2|%11", "9|Di|0|2", "6"},
       {"9|Di|0|2|0|0|0|0", Results("6"), "8|Bo|0|1|0|0|0|0", Results("1|2|3"), "7|Player|0|0|0|0|0|0",
        zeros},
       "Player"},
      {"a results line cut short at the end of the file",
       {"57|Ann|0|9|0|1|0|0", a, "60|Bo|0|8|0|1|0|0", "57|0|1|2147483647|1340|2147483647|0|0"},
       {"57|Ann|0|9|0|1|0|0", a, "60|Bo|0|8|0|1|0|0", Results("57|0|1|2147483647|1340|2147483647")},
       "Ann"},
      {"a fragment of results between a record and its whole results",
       {"57|Ann|0|9|0|1|0|0", "57|0|1|2147483647|1340|2147483647|0|0", a, "60|Bo|0|8|0|1|0|0", "3|4", "", b,
        "61|Cy|0|7|0|1|0|0", a29, b},
       {"57|Ann|0|9|0|1|0|0", a, "60|Bo|0|8|0|1|0|0", b, "61|Cy|0|7|0|1|0|0", b},
       "Ann"},
      {"fragments of results between records and at the end",
       {"1|2|3|4|5|6|7|8", "57|Ann|0|9|0|1|0|0", a, "0|0|0|0|0|0|0|0", "5|6", "60|Bo|0|8|0|1|0|0", b,
        "2147483647|0|0|0|0|0|0|0"},
       {"57|Ann|0|9|0|1|0|0", a, "60|Bo|0|8|0|1|0|0", b},
       "Ann"},
      {"a record whose name is a number, followed by its results",
       {"0|0|0|0|0|0|0|0", "5|007|0|9|0|0|0|0", a, "6|7|0|8|0|0|0|0", b},
       {"5|007|0|9|0|0|0|0", a, "6|7|0|8|0|0|0|0", b},
       "007"},
  };
  for (const LinesAndSave& c : cases) ExpectNextSave(c);
}

TEST_F(ScoreFile, DamagedLinesKeepEveryRecordAndNumberTheFormatReads) {
  // A line of thirty fields or more after a record line is its results line
  // whatever it holds; a record line of eight fields is a record whatever its
  // score field holds; a record whose name is a number keeps its results when
  // another of its fields is damaged. Lines that are plainly no record never
  // become one and never take a record's results.
  auto numbers = [](int from) {
    std::string line = Str(from);
    for (int k = 1; k < 30; ++k) line += "|" + Str(from + k);
    return line;
  };
  auto firstFields = [](const std::string& line, int n) {  // n < 30
    size_t end = 0;
    for (int k = 0; k < n; ++k) end = line.find('|', end) + 1;
    return line.substr(0, end - 1);
  };
  const std::string a = numbers(1), b = numbers(101), c = numbers(201);
  const std::string binary = "\x89PNG\x1a\x01|\xff\xfe|\x80\x7f";
  const LinesAndSave cases[] = {
      {"a word in a whole results line, and a record whose score is not a number",
       {"4|Fay|0|65000000200|0|1|0|0", "10|20|abc|" + firstFields(numbers(40), 27), "x|Gus|0|65000000190|0|1|0|0",
        a},
       {"4|Fay|0|65000000200|0|1|0|0", "10|20|0|" + firstFields(numbers(40), 27), "0|Gus|0|65000000190|0|1|0|0",
        a},
       "Fay"},
      {"each field of a whole results line read by the conversion, past the thirtieth ignored",
       {"4|Fay|0|9|0|1|0|0", "", "|", binary, "abc|12abc||$10|-8| 6 |" + numbers(7) + "|99|x",
        "5|Gus|0|8|0|1|0|0", "6|abc|" + firstFields(numbers(3), 28)},
       {"4|Fay|0|9|0|1|0|0", "0|12|0|16|8|6|" + firstFields(numbers(7), 24), "5|Gus|0|8|0|1|0|0",
        "6|0|" + firstFields(numbers(3), 28)},
       "Fay"},
      {"whole lines where no record waits for its results are skipped",
       {b, "4|Fay|0|9|0|1|0|0", a, "1|2|x" + b.substr(b.find('|', 2)), "5|Hal|0|8|0|1|0|0", c},
       {"4|Fay|0|9|0|1|0|0", a, "5|Hal|0|8|0|1|0|0", c},
       "Fay"},
      {"score fields that are empty, a sign or a word",
       {"|Hal|0|65000000180|0|1|0|0", a, "-|Ivy|0|65000000170|2|1|0|0", b, "Jo?|Jo|$1|65000000160|0|1|4|1", c},
       {"0|Hal|0|65000000180|0|1|0|0", a, "0|Ivy|0|65000000170|2|1|0|0", b, "0|Jo|1|65000000160|0|1|4|1", c},
       "Hal"},
      {"plainly no record, between a record and its results and between records",
       {"4|Fay|0|9|0|1|0|0", "|||", "5|", "garbage|%%|", binary, "ab|cd", "a|b|c|d|e|f|g|h", a, "|||", "5|", "garbage|%%|",
        binary, "ab|cd", "5|Hal|0|8|0|1|0|0", "ab|cd", "5|", b, "5|", c},
       {"4|Fay|0|9|0|1|0|0", a, "5|Hal|0|8|0|1|0|0", b},
       "Fay"},
      {"a short line with a word after a record is its results line by place",
       {"4|Fay|0|9|0|1|0|0", "11|21|x", "5|Hal|0|8|0|1|0|0", "6abc", "6|Ivy|0|7|0|1|0|0", "5|"},
       {"4|Fay|0|9|0|1|0|0", Results("11|21"), "5|Hal|0|8|0|1|0|0", Results("6"), "6|Ivy|0|7|0|1|0|0",
        Results("5")},
       "Fay"},
      {"a record whose name is a number, with a damaged time stamp",
       {"6|007|0|65000000170x|0|1|0|0", a, "4|Fay|0|9|0|1|0|0", b, "6|007|0|65000000150x|0|1|0|0", c},
       {"6|007|0|65000000170|0|1|0|0", a, "6|007|0|65000000150|0|1|0|0", c, "4|Fay|0|9|0|1|0|0", b},
       "007"},
  };
  for (const LinesAndSave& c : cases) ExpectNextSave(c);
}

TEST_F(ScoreFile, AFragmentOfAResultsLineNeverMakesOrCostsARecord) {
  // What a file cut off inside a line or a careless edit leaves: any piece of
  // a results line, standing anywhere in a history of four records.
  const std::string names[] = {"Ann", "Bob", "Cy", "Dee"};
  std::vector<std::string> good;
  for (int i = 0; i < 4; ++i) {
    good.push_back(Str(57 + i) + "|" + names[i] + "|0|" + Str(65000000100LL - i) + "|0|1|0|0");
    std::string results = Results("57|0|1|2147483647|1340|2147483647|0|0|12|4|9|15");
    good.push_back(results.substr(0, results.rfind('|') + 1) + Str(i));  // the last value tells them apart
  }
  std::mt19937 pick(2026);
  for (int trial = 0; trial < 400; ++trial) {
    const std::string& from = good[1 + 2 * (pick() % 4)];
    std::string piece;
    do {  // a piece, never the whole line's thirty fields
      size_t start = pick() % from.size();
      piece = from.substr(start, 1 + pick() % (from.size() - start));
    } while (std::count(piece.begin(), piece.end(), '|') >= 29);
    size_t at = pick() % (good.size() + 1);
    SCOPED_TRACE("\"" + piece + "\" before line " + Str(int(at)));
    auto lines = good;
    lines.insert(lines.begin() + at, piece);
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    Put(bytes);
    ASSERT_EQ(LoadScores(), 0);
    auto v = All();
    ASSERT_EQ(v.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(v[i]->Name, names[i]);
      EXPECT_EQ(v[i]->Best[30], i);
    }
  }
}

TEST_F(ScoreFile, FieldsAreCutLikeSplitText) {
  // The reader cuts a line in one pass; it must agree with SplitText.
  const std::string records[] = {"  7| Al |3| 4 |5|6 |7|8  ", "-1|x|-2|3|-4|5|-6|7|9|9", "0|L|0|0"};
  const std::string results[] = {Results("  1|2 | 3"), Results(" 4 | -5 |6") + "  ", Results("9") + "|8|7"};
  for (const std::string& record : records) {
    for (const std::string& line : results) {
      Put(record + "\r\n" + line + "\r\n");
      platform::ClearList(Highscores);
      LoadScores();
      auto v = All();
      ASSERT_EQ(v.size(), 1u) << record;
      auto field = [&](int k) { return SplitText(record, "|", k, 0); };
      EXPECT_EQ(v[0]->Score, ScoreField64(field(1))) << record;
      EXPECT_EQ(v[0]->Name, platform::Trim(field(2))) << record;
      EXPECT_EQ(v[0]->Badges, ScoreField32(field(3))) << record;
      EXPECT_EQ(v[0]->Timestamp, ScoreField64(field(4))) << record;
      EXPECT_EQ(v[0]->Quit, ScoreField32(field(8))) << record;
      for (int k = 1; k <= 30; ++k)
        EXPECT_EQ(v[0]->Best[k], ScoreField32(SplitText(line, "|", k, 0))) << line << k;
    }
  }
}

TEST_F(ScoreFile, NoFileChangesNothing) {
  Add(4, "Kept", 4);
  MyName = "Me";
  ASSERT_EQ(LoadScores(), 0);
  EXPECT_EQ(All().size(), 1u);
  EXPECT_EQ(MyName, "Me");
}

TEST_F(ScoreFile, EmptyListSavesAnEmptyFile) {
  ASSERT_EQ(SaveScores(), 0);
  EXPECT_TRUE(fs::exists(File()));
  EXPECT_EQ(Bytes(), "");
  Add(1, "x", 1);
  MyName = "Me";
  ASSERT_EQ(LoadScores(), 0);
  EXPECT_TRUE(All().empty());
  EXPECT_EQ(MyName, "Me");
}

TEST_F(ScoreFile, NamesNeverBreakTheFile) {
  Add(1, "a|b\r\nc\x01\x80\xff", 1);
  ASSERT_EQ(SaveScores(), 0);
  EXPECT_EQ(Bytes().substr(0, 12), "1|abc\xff|0|1|0");
  EXPECT_EQ(CleanName(std::string("x\0y\x7f~ \xa0", 7)), "xy~ \xa0");
  EXPECT_FALSE(NameChar('|'));
  EXPECT_FALSE(NameChar(31));
  EXPECT_FALSE(NameChar(127));
  EXPECT_FALSE(NameChar(159));
  EXPECT_FALSE(NameChar(256));
  EXPECT_TRUE(NameChar(' '));
  EXPECT_TRUE(NameChar(160));
}

TEST_F(ScoreFile, NamesAreCutTo255Characters) {
  // A damaged file's huge name would otherwise become every new record's name.
  std::string huge(1 << 20, 'n');
  huge[300] = '\x01';  // characters that are dropped do not count
  Put("1|  " + huge + "|0|2\r\n" + Results("5") + "\r\n3|Bo|0|1\r\n" + Results("6") + "\r\n");
  ASSERT_EQ(LoadScores(), 0);
  auto v = All();
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0]->Name, std::string(255, 'n'));
  EXPECT_EQ(MyName, v[0]->Name);
  EXPECT_EQ(v[0]->Best[1], 5);
  EXPECT_EQ(v[1]->Name, "Bo");
  EXPECT_EQ(CleanName(std::string(254, 'a') + "\x01|bc"), std::string(254, 'a') + "b");
  v[1]->Name = std::string(400, 'b');  // however a long name got into the list, it is written cut
  ASSERT_EQ(SaveScores(), 0);
  EXPECT_NE(Bytes().find("\r\n3|" + std::string(255, 'b') + "|0|1|"), std::string::npos);
}

TEST_F(ScoreFile, UnreadableFileIsNeverOverwritten) {
  // A history the player may not read stays as it is. Root reads any file,
  // so the reading and the save run in a child that gives root's rights up;
  // the folder lets anyone write, so only the guard keeps the save away.
  const std::string old = "1|Old|0|1\r\n" + Results("7") + "\r\n";
  Put(old);
  fs::permissions(File(), fs::perms::none);
  fs::permissions(File().parent_path(), fs::perms::all);
  const testchild::Result child = testchild::RunInChild([](int out) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(4);
    platform::SetLogSink([out](const std::string& line) { testchild::WriteAll(out, line + "\n"); });
    auto r = std::make_shared<Scores>();
    r->Name = "New";
    platform::ListAddLast(Highscores, r);
    LoadScores();
    testchild::WriteAll(out, "records " + Str(Highscores.Count()) + "\n");  // the list is left as it was
    SaveScores();
  });
  fs::permissions(File().parent_path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
  ASSERT_TRUE(WIFEXITED(child.status)) << child.status;
  ASSERT_NE(WEXITSTATUS(child.status), 4) << "root's rights could not be given up";
  EXPECT_EQ(child.output,
            "\tscores.dat could not be read: the score history starts empty and the file is kept as it is\n"
            "records 1\n"
            "\tscores.dat was not saved: the file that could not be read is kept\n");
  fs::permissions(File(), fs::perms::owner_all);
  EXPECT_EQ(Bytes(), old);

  Put("2|Fine|0|1\r\n\r\n");
  ASSERT_EQ(LoadScores(), 0);  // a readable file lifts the guard
  ASSERT_EQ(SaveScores(), 0);
  EXPECT_EQ(Bytes().substr(0, 7), "2|Fine|");
}

TEST_F(ScoreFile, SaveLeavesNoTemporaryFile) {
  Add(1, "a", 1);
  ASSERT_EQ(SaveScores(), 0);
  int files = 0;
  for (auto& e : fs::directory_iterator(root / "Files" / "249")) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST(ScoreFields, ClampInsteadOfWrapping) {
  struct Row {
    const char* text;
    int64_t v64;
    int32_t v32;
  } rows[] = {
      {"", 0, 0},
      {"-+-", 0, 0},
      {"  42x", 42, 42},
      {"+7", 7, 7},
      {"-3", -3, 3},
      {"$ff", 255, 255},
      {"%101", 5, 5},
      {"9223372036854775807", INT64_MAX, INT32_MAX},
      {"9223372036854775808", INT64_MAX, INT32_MAX},
      {"-9223372036854775808", INT64_MIN, INT32_MAX},
      {"-99999999999999999999999", INT64_MIN, INT32_MAX},
      {"2147483648", 2147483648LL, INT32_MAX},
      {"-2147483648", -2147483648LL, INT32_MAX},
      {"-2147483647", -2147483647LL, 2147483647},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ScoreField64(r.text), r.v64) << r.text;
    EXPECT_EQ(ScoreField32(r.text), r.v32) << r.text;
  }
}

TEST(BadgeFlags, GetAndSet) {
  struct Get {
    int32_t flags;
    int n, want;
  } gets[] = {{5, 1, 1}, {5, 2, 0}, {5, 3, 1}, {int32_t(0x80000000u), 32, 1}, {-1, 0, 0}, {-1, 33, 0}};
  for (auto& g : gets) EXPECT_EQ(GetFlag(g.flags, g.n), g.want) << g.flags << " " << g.n;
  struct Set {
    uint32_t flags;
    int n, v;
    uint32_t want;
  } sets[] = {{0, 1, 1, 1},
              {5, 3, 0, 1},
              {4, 3, 1, 4},
              {0xFFFFFFFFu, 1, 1, 0x3FFFFFFFu},
              {0xC0000001u, 2, 0, 1},
              {0xFFFFu, 16, 0, 0x7FFFu},
              {0xFFFFFFFFu, 31, 1, 0x3FFFFFFFu}};
  for (auto& s : sets) EXPECT_EQ(uint32_t(SetFlag(int32_t(s.flags), s.n, s.v)), s.want) << s.flags << " " << s.n;
}

TEST_F(ScoreFile, LoadingRemovesTemporaryFilesOfCutOffSaves) {
  const fs::path folder = root / "Files" / "249";
  for (bool withFile : {false, true}) {
    SCOPED_TRACE(withFile);
    if (withFile) Put("1|A|0|5\r\n" + Results("1") + "\r\n");
    std::ofstream(folder / "scores.dat.tmp999999999") << "cut off";
    std::ofstream(folder / "scores.dat.tmp999999999.bak") << "not ours";
    ASSERT_EQ(LoadScores(), 0);
    EXPECT_FALSE(fs::exists(folder / "scores.dat.tmp999999999"));
    EXPECT_TRUE(fs::exists(folder / "scores.dat.tmp999999999.bak"));
    EXPECT_EQ(All().size(), withFile ? 1u : 0u);
  }
}

TEST_F(ScoreFile, KilledSaveLeavesTheOldOrTheNewFileWhole) {
  Add(1, "Old", 1);
  ASSERT_EQ(SaveScores(), 0);
  const std::string oldBytes = Bytes();
  platform::ClearList(Highscores);
  for (int i = 0; i < 20000; ++i) Add(i, "New player " + std::to_string(i), i);
  std::string newBytes;
  {
    // What a finished save writes, made in another folder.
    ASSERT_TRUE(platform::ChangeDir("../"));
    ASSERT_EQ(SaveScores(), 0);
    std::ifstream in(root / "Files" / "scores.dat", std::ios::binary);
    newBytes.assign((std::istreambuf_iterator<char>(in)), {});
    ASSERT_TRUE(platform::ChangeDir("249/"));
  }
  for (int delayUs : {0, 300, 1000, 3000, 10000}) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) SaveScores();
    }
    ::usleep(delayUs);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    std::string now = Bytes();
    EXPECT_TRUE(now == oldBytes || now == newBytes) << "after " << delayUs << " us: " << now.size() << " bytes";
  }
}
