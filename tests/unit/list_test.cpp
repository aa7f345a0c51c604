#include <gtest/gtest.h>

#include <string>

#include "platform/list.h"

using namespace platform;

namespace {
struct Rec {
  int id = 0;
  int key = 0;
  int Compare(const Rec* o) const { return key - o->key; }
};
using R = std::shared_ptr<Rec>;
R Make(int id, int key = 0) { auto r = std::make_shared<Rec>(); r->id = id; r->key = key; return r; }

std::string Ids(const List<Rec>& l) {
  std::string s;
  for (const R& r : l) s += std::to_string(r->id);
  return s;
}
}  // namespace

TEST(List, WalkSemanticsDuringTurns) {
  struct Case {
    const char* what;
    int actAt;   // id whose turn acts
    char act;    // 'r' remove current, 'a' append, 'f' add first, 'n' remove next
    const char* visited;
    const char* after;
  };
  const Case cases[] = {
      {"remove current", 2, 'r', "123", "13"},
      {"append in a middle turn", 2, 'a', "1239", "1239"},
      {"append in the last turn", 3, 'a', "123", "1239"},
      {"add at front", 2, 'f', "123", "9123"},
      {"remove the next one", 1, 'n', "13", "13"},
  };
  for (const auto& c : cases) {
    List<Rec> l;
    for (int i = 1; i <= 3; ++i) l.AddLast(Make(i));
    std::string seen;
    for (const R& r : l) {
      seen += std::to_string(r->id);
      if (r->id != c.actAt) continue;
      if (c.act == 'r') l.Remove(r);
      if (c.act == 'a') l.AddLast(Make(9));
      if (c.act == 'f') l.AddFirst(Make(9));
      if (c.act == 'n') l.Remove(l.ToVector()[1]);
    }
    EXPECT_EQ(seen, c.visited) << c.what;
    EXPECT_EQ(Ids(l), c.after) << c.what;
  }
}

TEST(List, RemovedRecordStaysValidAndClearDuringWalk) {
  List<Rec> l;
  for (int i = 1; i <= 3; ++i) l.AddLast(Make(i));
  R held;
  std::string seen;
  for (const R& r : l) {
    held = r;
    seen += std::to_string(r->id);
    ClearList(l);
  }
  EXPECT_EQ(seen, "1");
  EXPECT_EQ(held->id, 1);
  EXPECT_EQ(CountList(l), 0);
}

TEST(List, StableSortAndRemoveByIdentity) {
  List<Rec> l;
  l.AddLast(Make(1, 20));
  l.AddLast(Make(2, 10));
  l.AddLast(Make(3, 20));
  l.AddLast(Make(4, 10));
  SortList(l);
  EXPECT_EQ(Ids(l), "2413");
  R twin = Make(3, 20);
  EXPECT_FALSE(l.Remove(twin));  // an equal record is not the same record
  R third = l.ToVector()[3];
  l.Remove(third);
  EXPECT_EQ(Ids(l), "241");
}

TEST(List, LongListsFreeWithoutDeepRecursion) {
  List<Rec> l;
  for (int i = 0; i < 200000; ++i) l.AddLast(Make(i));
  EXPECT_EQ(l.Count(), 200000);
}
