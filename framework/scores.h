// The score record kept for every finished game, its newest-first ordering,
// and the calendar time stamps that date it.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace fw {

struct Scores {
  int64_t Score = 0;            // the game's total score, all players together
  int64_t Timestamp = 0;        // when the record was made (see Timestamp())
  int32_t Badges = 0;           // bit n-1: badge n
  std::string Name;             // player name entered after the game
  std::array<int32_t, 31> Best{};  // 1..4 player scores; 11..17 best stats; 30 a flag
  int32_t Level = 0;            // players - 1
  int32_t GameMode = 0;         // difficulty 0..3
  int32_t GameFlags = 0;        // rule variant: 0 or 5..11
  int32_t Quit = 0;             // 1 when the game was quit from the pause screen

  // Below 0 when this record sorts before other (newer first), 0 for the same
  // stamp, 1 for no record. Compares the full 64-bit stamps.
  int Compare(const Scores* other) const;
};

constexpr int64_t kStampYear = 32140800;   // 12 * 31 * 86400
constexpr int64_t kStampMonth = 2678400;   // 31 * 86400

// Seconds in a calendar of twelve 31-day months from year 0. An empty date
// means today; a given date ("DD Mon YYYY") replaces today's date. The date
// and the time come from one reading of the clock.
int64_t Timestamp(const std::string& date);
std::string StampTime(int64_t stamp);      // "HH:MM:SS"
std::string StampDate(int64_t stamp);      // "DD-MM-YYYY"
int MMillisecs();
std::string MillstoTime(int ms, int s = 1, int m = 1, int h = 1);
int CalenderDay(const std::string& date);  // 0 Sunday .. 6 Saturday
int CalenderDays(const std::string& date); // days in the month
std::string MonthName(int month, int style);

}  // namespace fw
