// Score records and calendar time stamps.
#include "framework/scores.h"

#include <cstdlib>

#include "platform/clock.h"
#include "platform/text.h"

namespace fw {
using namespace platform;

int Scores::Compare(const Scores* other) const {
  if (!other) return 1;
  if (other->Timestamp > Timestamp) return 1;  // other is newer: this one sorts after it
  if (other->Timestamp < Timestamp) return -1;
  return 0;
}

namespace {
int64_t AbsField(const std::string& text) { return std::llabs(ToLong(text)); }

std::string Two(int64_t v) { return Right("00" + Str(v), 2); }
std::string Four(int64_t v) { return Right("0000" + Str(v), 4); }

const char* kMonthsUpper[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
}  // namespace

int64_t Timestamp(const std::string& date) {
  LocalTime now = CurrentDateTime();
  std::string d = date.empty() ? FormatDate(now) : date;
  d = Upper(d);
  int64_t year = AbsField(Mid(d, 8, 4));
  int64_t month = 0;
  std::string name = Mid(d, 4, 3);
  for (int m = 0; m < 12; ++m)
    if (name == kMonthsUpper[m]) month = m + 1;
  int64_t day = AbsField(Mid(d, 1, 2));
  std::string t = FormatTime(now);
  int64_t hour = AbsField(Mid(t, 1, 2));
  int64_t minute = AbsField(Mid(t, 4, 2));
  int64_t second = AbsField(Mid(t, 7, 2));
  return year * kStampYear + month * kStampMonth + day * 86400 + hour * 3600 + minute * 60 + second;
}

std::string StampTime(int64_t stamp) {
  int64_t seconds = stamp % 60;
  int64_t t = stamp / 60;
  int64_t minutes = t % 60;
  t /= 60;
  int64_t hours = t % 24;
  return Two(hours) + ":" + Two(minutes) + ":" + Two(seconds);
}

std::string StampDate(int64_t stamp) {
  int64_t days = stamp / 86400;
  int64_t day = ((days - 1) % 31) + 1;
  int64_t months = (days - 1) / 31;
  int64_t month = ((months - 1) % 12) + 1;
  int64_t year = (months - 1) / 12;
  return Two(day) + "-" + Two(month) + "-" + Four(year);
}

int MMillisecs() { return MilliSecs(); }

std::string MillstoTime(int ms, int s, int m, int h) {
  std::string text;
  int t = ms / 1000;
  if (s == 1) text += Two(t % 60);
  t /= 60;
  if (s == 1 && m == 1) text = ":" + text;
  if (m == 1) text = Two(t % 60) + text;
  t /= 60;
  if (m == 1 && h == 1) text = ":" + text;
  if (h == 1) text = Two(t % 24) + text;
  return text;
}

int CalenderDay(const std::string& date) {
  int day = ToInt(Mid(date, 1, 2));
  int month = ToInt(Mid(date, 4, 2));
  int year = ToInt(Mid(date, 7, 4));
  int m = month - 2;
  if (m < 1) {
    m += 12;
    year -= 1;
  }
  int y = year % 100;
  int c = (year - y) / 100;
  int num = 13 * m - 1;
  int fl = num >= 0 ? num / 5 : -((-num + 4) / 5);
  int w = day + fl + y + (y / 4) + (c / 4) - 2 * c;
  int r = w % 7;
  return r < 0 ? r + 7 : r;
}

int CalenderDays(const std::string& date) {
  int month = ToInt(Mid(date, 4, 2));
  int year = ToInt(Mid(date, 7, 4));
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  if (month == 2) return year % 4 == 0 ? 29 : 28;
  return 31;
}

std::string MonthName(int month, int style) {
  static const char* shortNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static const char* longNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
  if (month < 1 || month > 12) return {};
  if (style == 0) return shortNames[month - 1];
  if (style == 1) return longNames[month - 1];
  return {};
}

}  // namespace fw
