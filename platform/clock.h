// The clock, the calendar and the end of the process. Every reading goes
// through one ClockSource, which tests replace with a ManualClock.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

struct LocalTime {  // one reading of the local calendar clock
  int year = 0, month = 1, day = 1;  // month 1..12, day 1..31
  int hour = 0, minute = 0, second = 0;
};

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual int64_t Millis() = 0;     // milliseconds since program start
  virtual LocalTime Local() = 0;    // local date and time
  virtual void Sleep(int ms) = 0;   // block for ms milliseconds
};

// Installs a clock (nullptr restores the real one). Not owned.
void SetClockSource(ClockSource* clock);
ClockSource& Clock();

int MilliSecs();                    // signed 32-bit, wraps like the original counter
void Delay(int ms);
LocalTime CurrentDateTime();        // date and time from one reading
std::string CurrentDate();          // "DD Mon YYYY", C locale
std::string CurrentTime();          // "HH:MM:SS"
std::string FormatDate(const LocalTime& t);
std::string FormatTime(const LocalTime& t);

// A clock that moves only when told to: Sleep advances it.
class ManualClock : public ClockSource {
 public:
  int64_t now = 0;
  LocalTime local{2009, 12, 15, 12, 0, 0};
  int sleeps = 0;                   // number of Sleep calls
  int64_t Millis() override { return now; }
  LocalTime Local() override { return local; }
  void Sleep(int ms) override { ++sleeps; if (ms > 0) now += ms; }
};

}  // namespace platform
