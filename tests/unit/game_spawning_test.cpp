// AddaBad: the order of its draws, the variant remaps, the spawn pace it moves
// on, chained extra spawns, and the cap on the list that every adding path meets.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "game/makers.h"
#include "game/passes/passes.h"
#include "game_support.h"

using namespace game;
using gametest::Replay;

namespace {
class Spawning : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::ClearList(baddies);
    CalmSpawns();
  }
};

// What one call draws, in the order the game draws it, with no extra spawn.
struct Expected {
  int x, face, kind, grow, squishless, side, extra;
};
Expected Draws(Replay& r, int kind, int flags, int badtypeNow, int bg) {
  Expected e{};
  e.x = r.Rand(64, fw::JScrw - 64);
  e.face = r.Rand(0, 1);
  e.kind = r.Rand(1, badtypeNow);
  e.grow = r.Rand(0, bg);
  int t = kind > 0 ? kind : e.kind;
  if (flags == 5 && t != 9) t = 3;
  if (flags == 9 && t == 3) t = e.squishless = r.Rand(1, 2);
  if (flags == 10 && t != 9) t = 5;
  if (t == 4 || t == 9) e.side = r.Rand(64, fw::JScrh - 64);
  e.extra = r.Rand(1, 8);
  return e;
}
}  // namespace

TEST_F(Spawning, DrawOrderAndFieldsByVariant) {
  struct Case {
    int flags, kind, size, type, tkind;  // tkind: the kind that results
  } cases[] = {
      {0, 0, 1, 1, 1},   {0, 9, 1, 1, 9},  {0, 4, 1, 1, 4},  {0, 2, 4, 1, 2},
      {5, 1, 1, 1, 3},   {5, 9, 1, 1, 9},  {5, 1, 4, 1, 3},  {9, 3, 1, 1, -1},
      {9, 1, 4, 1, 1},   {10, 1, 4, 1, 5}, {10, 9, 1, 1, 9}, {0, 0, 1, 5, -2},
  };
  int seed = 91;
  for (const Case& c : cases) {
    SetUp();
    fw::GameFlags = c.flags;
    badtype = c.type;
    platform::SeedRnd(++seed);
    Replay r = Replay::FromSeed(seed);
    const Expected e = Draws(r, c.kind, c.flags, c.type, BadGrow);
    AddaBad(c.kind, c.size);
    EXPECT_EQ(platform::RndSeed(), r.state()) << "draw count, case " << seed;
    ASSERT_EQ(baddies.Count(), 1);
    const die& d = *bad;
    int t = c.tkind == -1 ? e.squishless : (c.tkind == -2 ? e.kind : c.tkind);
    EXPECT_EQ(d.t, t);
    EXPECT_EQ(d.d, e.face == 0 ? -1 : 1);
    if (t == 4 || t == 9) {
      EXPECT_EQ(d.y, e.side);
      EXPECT_EQ(d.x, d.d == -1 ? fw::JScrw + 32 : -32);
    } else {
      EXPECT_EQ(d.x, e.x);
      EXPECT_EQ(d.y, -64);
    }
    const float size = (t == 3 || t == 9) ? 1.0f : static_cast<float>(c.size);
    EXPECT_EQ(d.size, size) << "no growth while TooEarly";
    EXPECT_EQ(TooEarly, 3);
  }
}

TEST_F(Spawning, PaceMovesOnWithEveryCall) {
  badtickto = 65;
  badtickrelease = 10;
  badtypetick = 2;
  badtickreset = 7;
  badtype = 4;
  TooEarly = 1;
  platform::SeedRnd(5);
  AddaBad(1, 1);
  EXPECT_EQ(badtick, 65);
  EXPECT_EQ(badtickto, 60);
  EXPECT_EQ(badtypetick, 1);
  EXPECT_EQ(TooEarly, 0);
  AddaBad(1, 1);
  EXPECT_EQ(badtick, 60);
  EXPECT_EQ(badtickto, 60);
  EXPECT_EQ(badtype, 5);
  EXPECT_EQ(badtypetick, 7);
  EXPECT_EQ(TooEarly, 0);
  badtypetick = 1;
  AddaBad(1, 1);
  EXPECT_EQ(badtype, 5) << "never above 5";
  EXPECT_EQ(badtypetick, 7);
}

TEST_F(Spawning, GrowthOnlyAfterTheCalmStart) {
  TooEarly = 0;
  BadGrow = 1;  // grows on one draw in two
  int grown = 0, plain = 0;
  for (int seed = 1; seed < 200; ++seed) {
    platform::ClearList(baddies);
    platform::SeedRnd(seed);
    Replay r = Replay::FromSeed(seed);
    r.Skip(3);
    const int g = r.Rand(0, 1);
    const int extra = r.Rand(1, 8);
    if (extra == 1) continue;  // keep to single spawns
    AddaBad(1, 1);
    EXPECT_EQ(baddies.First()->size, g == 1 ? 2.0f : 1.0f);
    (g == 1 ? grown : plain)++;
  }
  EXPECT_GT(grown, 0);
  EXPECT_GT(plain, 0);
}

TEST_F(Spawning, ExtraSpawnsChainBeforeTheCallEnds) {
  TooEarly = 0;
  badtickto = 100;
  badtickrelease = 10;
  // A seed whose first spawn asks for one extra spawn and whose second does not.
  int seed = 0;
  for (int s = 1; s < 5000 && seed == 0; ++s) {
    Replay r = Replay::FromSeed(s);
    const Expected a = Draws(r, 1, 0, 1, BadGrow);
    const Expected b = Draws(r, 0, 0, 1, BadGrow);
    if (a.extra == 1 && b.extra != 1 && a.grow != 1 && b.grow != 1) seed = s;
  }
  ASSERT_NE(seed, 0);
  platform::SeedRnd(seed);
  Replay r = Replay::FromSeed(seed);
  const Expected a = Draws(r, 1, 0, 1, BadGrow);
  const Expected b = Draws(r, 0, 0, 1, BadGrow);
  AddaBad(1, 1);
  EXPECT_EQ(platform::RndSeed(), r.state());
  ASSERT_EQ(baddies.Count(), 2);
  const auto list = baddies.ToVector();
  EXPECT_EQ(list[0]->x, a.x);
  EXPECT_EQ(list[1]->x, b.x);
  EXPECT_EQ(bad, list[1]) << "bad holds the last baddie made";
  EXPECT_EQ(badtick, 90) << "the chained call re-arms from the shortened interval";
  EXPECT_EQ(badtickto, 80);
  EXPECT_EQ(badtypetick, 8);
}

TEST_F(Spawning, NoExtraSpawnWhileTooEarly) {
  for (int seed = 1; seed < 300; ++seed) {
    platform::ClearList(baddies);
    TooEarly = 4;
    platform::SeedRnd(seed);
    AddaBad(0, 1);
    ASSERT_EQ(baddies.Count(), 1);
    EXPECT_EQ(baddies.First()->size, 1.0f);
  }
}

namespace {
// The spawn state a call moves on: the generator and the pace.
struct SpawnState {
  int seed, badtick, badtickto, badtypetick, badtype, TooEarly;
  bool operator==(const SpawnState&) const = default;
};
SpawnState Now() {
  return {platform::RndSeed(), badtick, badtickto, badtypetick, badtype, TooEarly};
}

// A seed whose spawn of `kind` asks for one extra spawn and whose chained one does not.
int OneExtraSpawnSeed(int kind) {
  for (int s = 1; s < 5000; ++s) {
    Replay r = Replay::FromSeed(s);
    const Expected a = Draws(r, kind, 0, 1, BadGrow);
    const Expected b = Draws(r, 0, 0, 1, BadGrow);
    if (a.extra == 1 && b.extra != 1) return s;
  }
  return 0;
}

class SpawnCap : public Spawning {
 protected:
  void SetUp() override {
    Spawning::SetUp();
    platform::ClearList(players);
    for (int i = 0; i < 2; ++i) platform::ListAddLast(players, std::make_shared<yer>());
    fw::GameStart = 100;  // no refill of an empty field
    run.killcount = 0;
    run.killsforbonus = 5;
  }
  void TearDown() override {
    platform::ClearList(players);
    platform::ClearList(baddies);
    fw::GameStart = 0;
    Spawning::TearDown();
  }
  // Runs one adding path from a fixed state with `held` records in the list;
  // returns the records it added.
  std::vector<std::shared_ptr<die>> Run(const std::function<void()>& path, int seed, int held) {
    platform::ClearList(baddies);
    auto old = std::make_shared<die>();
    for (int i = 0; i < held; ++i) platform::ListAddLast(baddies, i == 0 ? old : std::make_shared<die>());
    bad = old;
    CalmSpawns();
    badtick = 1;  // the timed spawn runs out on this pass
    platform::SeedRnd(seed);
    path();
    auto all = baddies.ToVector();
    return {all.begin() + held, all.end()};
  }
};
}  // namespace

// Every path that adds a baddie stops adding while the list holds 500 records;
// the draws and the spawn pace go on exactly as below the cap, so only the
// adds that would pass 500 are missing. (The refill of an empty field cannot
// meet the cap; the Squid's clone has its own test with the baddie pass.)
TEST_F(SpawnCap, NoBaddieIsAddedWhileTheListHoldsFiveHundred) {
  struct Path {
    const char* name;
    int adds;  // baddies the path adds from an empty list
    int seed;
    std::function<void()> run;
  } paths[] = {
      {"timed spawn, one per player", 2, 7, [] { SpawnTick(); }},
      {"forced bonus carrier", 1, 7,
       [] {
         run.killcount = 5;
         SpawnTriggers();
       }},
      {"boss", 1, 7, [] { AddaBad(kBat, 4); }},
      {"chained extra spawn", 2, OneExtraSpawnSeed(kBat),
       [] {
         TooEarly = 0;
         AddaBad(kBat, 1);
       }},
  };
  for (const Path& p : paths) {
    ASSERT_NE(p.seed, 0) << p.name;
    const auto free = Run(p.run, p.seed, 0);
    const SpawnState uncapped = Now();
    ASSERT_EQ(int(free.size()), p.adds) << p.name;
    for (int held : {1, 498, 499, 500, 501, 650}) {
      const auto added = Run(p.run, p.seed, held);
      const int room = std::max(0, kMostBaddies - held);
      EXPECT_EQ(int(added.size()), std::min(p.adds, room)) << p.name << ", " << held << " held";
      EXPECT_EQ(Now(), uncapped) << p.name << ", " << held << " held: the same draws and pace";
      for (size_t i = 0; i < added.size(); ++i) {
        EXPECT_EQ(added[i]->x, free[i]->x) << p.name << ", " << held << " held";
        EXPECT_EQ(added[i]->t, free[i]->t) << p.name << ", " << held << " held";
      }
      EXPECT_EQ(bad, added.empty() ? baddies.First() : added.back())
          << p.name << ", " << held << " held: bad is the last baddie added";
    }
  }
}

