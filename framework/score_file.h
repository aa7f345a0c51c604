// The score history file "scores.dat": reading it into Highscores, writing
// Highscores back, the badge bit set of a record, and the rule for which
// characters a player name may hold.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

// Replaces Highscores with the records of "scores.dat" in the current folder
// and takes MyName from its first record; no file changes nothing. The
// results line after a record is its own, each field read as far as it holds
// a number; damaged lines are skipped wherever they stand; a record whose
// results line is missing gets a table of zeros. A file that exists but
// cannot be read is left alone for good: SaveScores then refuses to write
// over it. Returns 0.
int LoadScores();
// Writes Highscores, newest first, to "scores.dat" in the current folder
// through a temporary file renamed over the old one. Returns 0.
int SaveScores();

int GetFlag(int32_t flags, int n);         // 1 when badge bit n (1..32) is set
int32_t SetFlag(int32_t flags, int n, int v);  // bit n (1..30) = v; bits 31, 32 cleared

// A name keeps only characters 32..126 and 160..255, never "|", so a record
// line always splits into the same eight fields, and at most kNameMost of
// them, so a damaged file cannot make every later record huge.
constexpr size_t kNameMost = 255;
bool NameChar(int code);
std::string CleanName(std::string_view name);  // the allowed characters, cut to kNameMost

// Reads a field of "scores.dat" like the platform's text-to-integer
// conversion, but clamps instead of wrapping past the 64-bit range.
int64_t ScoreField64(std::string_view text);
// The absolute value of a field, clamped to 0..2147483647.
int32_t ScoreField32(std::string_view text);

}  // namespace fw
