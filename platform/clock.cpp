// Real clock: a steady clock counted from program start, and the local calendar.
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace platform {
namespace {

class RealClock : public ClockSource {
 public:
  int64_t Millis() override {
    auto d = std::chrono::steady_clock::now() - start_;
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
  }
  LocalTime Local() override {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  }
  void Sleep(int ms) override {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

RealClock& Real() {
  static RealClock clock;
  return clock;
}
ClockSource* current = nullptr;

std::string TwoDigits(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

void SetClockSource(ClockSource* clock) { current = clock; }
ClockSource& Clock() { return current ? *current : Real(); }

int MilliSecs() { return static_cast<int>(static_cast<uint32_t>(Clock().Millis())); }
void Delay(int ms) { Clock().Sleep(ms); }
LocalTime CurrentDateTime() { return Clock().Local(); }

std::string FormatDate(const LocalTime& t) {
  static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int m = (t.month >= 1 && t.month <= 12) ? t.month - 1 : 0;
  std::string year = std::to_string(t.year);
  while (year.size() < 4) year = "0" + year;
  return TwoDigits(t.day) + " " + months[m] + " " + year;
}

std::string FormatTime(const LocalTime& t) {
  return TwoDigits(t.hour) + ":" + TwoDigits(t.minute) + ":" + TwoDigits(t.second);
}

std::string CurrentDate() { return FormatDate(CurrentDateTime()); }
std::string CurrentTime() { return FormatTime(CurrentDateTime()); }

}  // namespace platform
