#include <gtest/gtest.h>

#include "framework/scores.h"
#include "platform/clock.h"
#include "platform/list.h"

using namespace fw;

namespace {
int64_t Stamp(int y, int mo, int d, int h, int mi, int s) {
  return y * kStampYear + mo * kStampMonth + d * 86400LL + h * 3600 + mi * 60 + s;
}
std::shared_ptr<Scores> Rec(int64_t stamp, const char* name = "") {
  auto r = std::make_shared<Scores>();
  r->Timestamp = stamp;
  r->Name = name;
  return r;
}
struct FixedClock {
  platform::ManualClock clock;
  FixedClock() { platform::SetClockSource(&clock); }
  ~FixedClock() { platform::SetClockSource(nullptr); }
};
}  // namespace

TEST(Scores, NewRecordAndOwnTables) {
  Scores a, b;
  EXPECT_EQ(a.Score, 0);
  EXPECT_EQ(a.Name, "");
  for (int v : a.Best) EXPECT_EQ(v, 0);
  a.Best[3] = 7;
  EXPECT_EQ(b.Best[3], 0);
}

TEST(Scores, CompareNewestFirst) {
  auto old = Rec(100), newer = Rec(200);
  EXPECT_GT(old->Compare(newer.get()), 0);
  EXPECT_LT(newer->Compare(old.get()), 0);
  EXPECT_EQ(old->Compare(Rec(100).get()), 0);
  EXPECT_EQ(old->Compare(nullptr), 1);
  // Full 64-bit stamps: 2^32 apart is not "equal".
  EXPECT_LT(Rec(100 + (1LL << 32))->Compare(old.get()), 0);
}

TEST(Scores, SortNewestFirstStableAndRemoveByIdentity) {
  platform::List<Scores> l;
  l.AddLast(Rec(10, "a"));
  l.AddLast(Rec(30, "b"));
  l.AddLast(Rec(20, "c"));
  l.AddLast(Rec(20, "d"));
  platform::SortList(l);
  std::string names;
  for (auto& r : l) names += r->Name;
  EXPECT_EQ(names, "bcda");
  // "c" and "d" compare equal; removing "d" leaves "c", and an equal record
  // made afresh removes nothing.
  EXPECT_FALSE(l.Remove(Rec(20, "d")));
  platform::ListRemove(l, l.ToVector()[2]);
  names.clear();
  for (auto& r : l) names += r->Name;
  EXPECT_EQ(names, "bca");
}

TEST(Stamps, CalendarArithmetic) {
  EXPECT_EQ(Stamp(2010, 1, 1, 0, 0, 0) - Stamp(2009, 12, 31, 23, 59, 59), 1);
  EXPECT_EQ(StampTime(0), "00:00:00");
  EXPECT_EQ(StampTime(Stamp(2009, 3, 4, 7, 5, 9)), "07:05:09");
  struct Case { int y, m, d; const char* out; };
  const Case cases[] = {{2009, 12, 31, "31-12-2009"}, {2009, 12, 15, "15-12-2009"},
                        {2009, 1, 31, "31-01-2009"},  {2010, 1, 1, "01-01-2010"}};
  for (const auto& c : cases) EXPECT_EQ(StampDate(Stamp(c.y, c.m, c.d, 13, 0, 0)), c.out);
  EXPECT_EQ(StampDate(0), "00-00-0000");
}

TEST(Stamps, TimestampReadsOneClockReading) {
  FixedClock fixed;
  fixed.clock.local = {2009, 12, 15, 7, 5, 9};
  EXPECT_EQ(Timestamp(""), Stamp(2009, 12, 15, 7, 5, 9));
  EXPECT_EQ(Timestamp("03 jAn 2001"), Stamp(2001, 1, 3, 7, 5, 9));
  EXPECT_EQ(Timestamp("03 Xyz 2001"), Stamp(2001, 0, 3, 7, 5, 9));
  int64_t a = Timestamp("01 Feb 2003");
  fixed.clock.local.second += 1;
  EXPECT_EQ(Timestamp("01 Feb 2003") - a, 1);
  EXPECT_EQ(platform::CurrentDate(), "15 Dec 2009");
  EXPECT_EQ(platform::CurrentTime(), "07:05:10");
  // The last second of a year and the first of the next are one apart.
  fixed.clock.local = {2009, 12, 31, 23, 59, 59};
  const int64_t last = Timestamp("");
  fixed.clock.local = {2010, 1, 1, 0, 0, 0};
  EXPECT_EQ(Timestamp("") - last, 1);
  EXPECT_EQ(StampDate(last), "31-12-2009");
  EXPECT_EQ(StampDate(last + 1), "01-01-2010");
}

TEST(Calendar, Helpers) {
  EXPECT_EQ(MillstoTime(3723000, 1, 1, 1), "01:02:03");
  EXPECT_EQ(MillstoTime(3723000, 1, 1, 0), "02:03");
  EXPECT_EQ(MillstoTime(3723000, 0, 1, 1), "01:02");
  EXPECT_EQ(MillstoTime(3723000, 0, 0, 0), "");
  EXPECT_EQ(MillstoTime(3723000, 2, 1, 1), "01:02");
  EXPECT_EQ(MillstoTime(25 * 3600000, 1, 1, 1), "01:00:00");
  EXPECT_EQ(CalenderDay("01-01-2009"), 4);
  EXPECT_EQ(CalenderDay("29-02-2000"), 2);
  EXPECT_EQ(CalenderDay("01-03-2100"), 1);
  EXPECT_EQ(CalenderDays("01-02-2008"), 29);
  EXPECT_EQ(CalenderDays("01-02-2100"), 29);
  EXPECT_EQ(CalenderDays("01-02-2009"), 28);
  EXPECT_EQ(CalenderDays("01-04-2009"), 30);
  EXPECT_EQ(CalenderDays("01-00-2009"), 31);
  EXPECT_EQ(CalenderDays("01-13-2009"), 31);
  EXPECT_EQ(MonthName(5, 0), "May");
  EXPECT_EQ(MonthName(5, 1), "May");
  EXPECT_EQ(MonthName(0, 0), "");
  EXPECT_EQ(MonthName(13, 1), "");
  EXPECT_EQ(MonthName(1, 2), "");
}
