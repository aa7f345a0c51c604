// Layout with a fixed clock: the rows of the patterns on the three virtual
// screens, the level counter's wrap, the sounds and jingles, the boss waves
// and "Virariroza".
#include <gtest/gtest.h>

#include <vector>

#include "game/makers.h"
#include "game_sounds.h"
#include "game_support.h"

using namespace game;
using gametest::Replay;

namespace {
class LayoutTest : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    platform::ClearList(platforms);
    platform::ClearList(baddies);
    layme = 0;
    bonuscount = 0;
    CalmSpawns();
    clock.now = 123456;
  }
  static int Fit(int x, int w) {
    while (w > 0 && (x - 64 * w < 16 || x + 64 * w > fw::JScrw - 72)) --w;
    return w;
  }
  gametest::EffectLog sounds;
};
}  // namespace

TEST_F(LayoutTest, FirstLevelOnEachScreen) {
  // Pattern 1: columns 9 and 54, base rows 9, 23, 39.
  const int cols[] = {9, 9, 9, 54, 54, 54}, rows[] = {9, 23, 39, 9, 23, 39};
  for (auto [w, h] : {std::pair{1280, 960}, {1600, 900}, {1440, 900}}) {
    SetUp();
    Screen(w, h);
    Replay r = Replay::FromSeed(123456);
    std::vector<std::array<int, 3>> want;  // x, y, fitted w
    int bonus = 0;
    for (int i = 0; i < 6; ++i) {
      const int half = r.Rand(2, 5);
      const int two = r.Rand(2, 2);
      const int j = r.Rand(-2, 2);
      ASSERT_EQ(two, 2);
      const int y = static_cast<int>(static_cast<float>(h) / 48.0f * static_cast<float>(rows[i] + 2));
      const int x = static_cast<int>(static_cast<float>(w) / 64.0f * static_cast<float>(cols[i] + j));
      want.push_back({x, y, Fit(x, half)});
      bonus += 240 * Fit(x, half);
    }
    Layout();
    EXPECT_EQ(layme, 1);
    EXPECT_EQ(platform::RndSeed(), r.state()) << "18 draws, no boss wave";
    EXPECT_EQ(baddies.Count(), 0);
    EXPECT_EQ(Bosses, 1);
    EXPECT_EQ(bonuscount, bonus);
    const auto list = platforms.ToVector();
    ASSERT_EQ(list.size(), 6u);
    for (int i = 0; i < 6; ++i) {
      const form& p = *list[5 - i];  // each row went to the front
      EXPECT_EQ(p.x, want[i][0]) << w << " row " << i;
      EXPECT_EQ(p.y, want[i][1]);
      EXPECT_EQ(p.w, want[i][2]);
      EXPECT_EQ(p.oy[25], static_cast<float>(-(h + 128)));
      EXPECT_EQ(p.clip, -1);
    }
  }
}

TEST_F(LayoutTest, EveryPatternStaysOnEachScreen) {
  struct Range {
    int w, h, x0, x1, y0, y1;
  } ranges[] = {{1280, 960, 140, 1120, 200, 820},
                {1600, 900, 175, 1400, 187, 768},
                {1440, 900, 157, 1260, 187, 768}};
  const int counts[21] = {1, 6, 3, 3, 8, 8, 5, 8, 2, 8, 3, 6, 3, 3, 8, 8, 5, 8, 2, 8, 3};
  for (const Range& g : ranges) {
    Screen(g.w, g.h);
    for (int round = 0; round < 6; ++round) {
      for (int level = 1; level <= 21; ++level) {
        platform::ClearList(platforms);
        clock.now += 17;
        Layout();
        ASSERT_EQ(layme, level % 21);
        ASSERT_EQ(platforms.Count(), counts[layme]);
        for (const auto& p : platforms) {
          if (layme == 0) {
            EXPECT_EQ(p->x, g.w / 2);
            EXPECT_EQ(p->y, g.h / 2);
            continue;
          }
          EXPECT_GE(p->x, g.x0);
          EXPECT_LE(p->x, g.x1);
          EXPECT_GE(p->y, g.y0);
          EXPECT_LE(p->y, g.y1);
          EXPECT_GE(p->w, 1);
        }
      }
    }
  }
}

TEST_F(LayoutTest, JingleAndBossWaveOnEveryFifthLevel) {
  const int jingle[5] = {29, 25, 26, 27, 28};  // by level mod 5
  for (int n = 0; n < 21; ++n) {
    platform::ClearList(baddies);
    sounds.Clear();
    const int bosses = Bosses;
    Layout();
    EXPECT_EQ(sounds.Played(), (gametest::Sounds{15, jingle[layme % 5]})) << "the new-level sound, then " << layme;
    const bool boss = layme % 5 == 0;
    EXPECT_EQ(Bosses, boss ? bosses + 1 : bosses) << layme;
    int big = 0;
    for (const auto& b : baddies)
      if (b->size == 4.0f) ++big;
    EXPECT_EQ(big, boss ? bosses : 0) << layme;
  }
  EXPECT_EQ(layme, 0);
  EXPECT_EQ(Bosses, 6) << "waves on levels 5, 10, 15, 20 and 0";
}

TEST_F(LayoutTest, KindDrawsComeBeforeEachBoss) {
  layme = 4;  // next is level 5
  Bosses = 5;
  Replay r = Replay::FromSeed(123456);
  r.Skip(3 * 8);  // pattern 5 has eight rows
  std::vector<int> kinds;
  for (int i = 0; i < 5; ++i) {
    int kind = 1;
    if (r.Rand(0, 3) == 1) kind = 2;
    if (r.Rand(0, 3) == 1) kind = 5;
    kinds.push_back(kind);
    r.Skip(5);  // AddaBad: x, facing, kind, growth, extra (no side entry for 1, 2, 5)
  }
  Layout();
  EXPECT_EQ(platform::RndSeed(), r.state());
  const auto list = baddies.ToVector();
  ASSERT_EQ(list.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(list[i]->t, kinds[i]);
  EXPECT_EQ(Bosses, 6);
}

TEST_F(LayoutTest, VirarirozaSendsBatsEveryLevel) {
  fw::GameFlags = 7;
  Bosses = 3;
  Replay r = Replay::FromSeed(123456);
  r.Skip(3 * 6 + 3 * 5);  // pattern 1, then three bosses without kind draws
  Layout();
  EXPECT_EQ(platform::RndSeed(), r.state());
  EXPECT_EQ(sounds.Played(), gametest::Sounds{15}) << "the new-level sound, no jingle";
  ASSERT_EQ(baddies.Count(), 3);
  for (const auto& b : baddies) {
    EXPECT_EQ(b->t, kBat);
    EXPECT_EQ(b->size, 4.0f);
  }
  EXPECT_EQ(Bosses, 4);
  Layout();
  int bosses = 0;
  for (const auto& b : baddies) bosses += b->size == 4.0f;
  EXPECT_EQ(bosses, 3 + 4) << "extra spawns may come too, never as bosses";
}

TEST_F(LayoutTest, WrapToTheWideFloor) {
  layme = 20;
  Layout();
  EXPECT_EQ(layme, 0);
  ASSERT_EQ(platforms.Count(), 1);
  EXPECT_EQ(plat->w, 8);
  EXPECT_EQ(plat->clip, -1);
  EXPECT_EQ(plat->oy[10], -(960.0f + 128));
  EXPECT_EQ(baddies.Count(), 1) << "level 0 is a boss level";
}
