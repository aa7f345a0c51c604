// The score history screen against the recording drawing layer: the top-25
// table and retention, the graph's points, lines and hover zones, scrolling,
// the table rows, holding, and the details panel.
#include <gtest/gtest.h>

#include "framework/score_file.h"
#include "framework/score_graph.h"
#include "framework/tables.h"
#include "framework_test_folder.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/testing/recording_graphics.h"
#include "platform/testing/scripted_input.h"

using namespace fw;
using platform::testing::DrawRecord;

namespace {
constexpr int kMode = 1, kLevel = 1, kFlags = 6;
constexpr int A = 960;  // the anchor when fully slid in on a 1280-wide screen

class HistoryScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    g = &platform::testing::UseRecordingGraphics();
    input = &platform::testing::UseScriptedInput();
    ASSERT_EQ(platform::Graphics(1280, 960), 1);
    platform::SetVirtualResolution(1280, 960);
    g->FakeImage("icons.png", 1024, 16);
    g->FakeImage("badges.png", 1024, 64);
    platform::AutoMidHandle(true);
    CommonIconsF = platform::LoadAnimImage("icons.png", 16, 16, 0, 64, 3);
    BadgeIcons = platform::LoadAnimImage("badges.png", 64, 64, 0, 16, 3);
    ASSERT_NE(CommonIconsF, 0);
    Font[1] = platform::LoadImageFont("Main.ttf", 24);
    Font[3] = platform::LoadImageFont("Main.ttf", 16);
    JScrw = 1280;
    JScrh = 960;
    DrawMax[1] = 50000;
    DrawCount[1] = 0;
    Options[7] = 0;
    GameBadges = 16;
    mx = my = -1000;
    HoldMe = fscroll = 0;
    platform::ClearList(Highscores);
    for (auto& s : HighTable) s.reset();
    nextStamp = 1000000;
  }
  void TearDown() override {
    platform::ClearList(Highscores);
    for (auto& s : HighTable) s.reset();
    High.reset();
    drawscore.reset();
    platform::testing::UseRealGraphics();
  }
  // Appends an older record than every one so far (the list stays newest first).
  ScoreRef Add(int64_t score, int mode = kMode, int level = kLevel, int flags = kFlags, const std::string& name = "P") {
    auto r = std::make_shared<Scores>();
    r->Score = score;
    r->Timestamp = --nextStamp;
    r->GameMode = mode;
    r->Level = level;
    r->GameFlags = flags;
    r->Name = name;
    platform::ListAddLast(Highscores, r);
    return r;
  }
  void Run(int slide = 320) {
    g->Clear();
    DrawCount[1] = 0;
    Graph(slide, kMode, kLevel, kFlags);
  }
  std::vector<DrawRecord> Points() const {
    std::vector<DrawRecord> out;
    for (auto& r : g->Of(DrawRecord::Image))
      if (r.image == CommonIconsF) out.push_back(r);
    return out;
  }
  int GroupCount(int mode = kMode, int level = kLevel, int flags = kFlags) const {
    int n = 0;
    for (auto& r : Highscores) n += r->GameMode == mode && r->Level == level && r->GameFlags == flags;
    return n;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (auto& r : g->Of(DrawRecord::Text)) out.push_back(r.text);
    return out;
  }
  fwtest::TempDataFolder folder{"graph"};
  platform::testing::RecordingGraphics* g = nullptr;
  platform::testing::ScriptedInput* input = nullptr;
  int64_t nextStamp = 0;
};
}  // namespace

TEST_F(HistoryScreen, TopTableOrdersByScoreNewerFirstOnTies) {
  auto a = Add(10), b = Add(30), c = Add(10), d = Add(20);
  Add(99, 0, kLevel, kFlags);  // another group never enters
  Run();
  EXPECT_EQ(HighTable[1], b);
  EXPECT_EQ(HighTable[2], d);
  EXPECT_EQ(HighTable[3], a);  // the newer of the two tens stands higher
  EXPECT_EQ(HighTable[4], c);
  EXPECT_FALSE(HighTable[5]);
}

TEST_F(HistoryScreen, FullTableKeepsOutATieWithSlot25) {
  for (int i = 0; i < 25; ++i) Add(100 - i);  // slot 25 holds 76
  auto tie = Add(76);
  Run();
  EXPECT_EQ(HighTable[25]->Score, 76);
  for (int s = 1; s <= 25; ++s) EXPECT_NE(HighTable[s], tie);
  EXPECT_FALSE(HighTable[26]);
  auto above = Add(77);  // a higher score still gets in, pushing slot 25 out
  Run();
  EXPECT_EQ(HighTable[25], above);
}

TEST_F(HistoryScreen, AllScoresAtOrBelowZeroScaleToOne) {
  Add(0);
  Add(-5);
  Run();
  auto p = Points();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_FLOAT_EQ(p[0].y, 572);        // score 0 sits on the base line
  EXPECT_FLOAT_EQ(p[1].y, 572 + 750);  // -5 x 150 / 1 below it
  EXPECT_EQ(HighTable[1]->Score, 0);
}

TEST_F(HistoryScreen, RetentionKeepsTheNewest50AndTheBest25) {
  struct Case {
    int size;
    bool olderHigher;  // scores rise toward the older records
    int bestAt;        // position of one top score, or 0
    int left;
  } cases[] = {{50, false, 0, 50},  {51, false, 0, 50},  {51, true, 0, 51},
               {200, false, 0, 50}, {200, true, 0, 75},  {200, false, 120, 51}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.size << " records, older higher " << c.olderHigher << ", best at "
                                      << c.bestAt);
    platform::ClearList(Highscores);
    for (int p = 1; p <= c.size; ++p) Add(p == c.bestAt ? 100000 : c.olderHigher ? p : 10000 - p);
    for (int i = 0; i < 300; ++i) Add(5, 0, 0, 0);  // another group, however long, is never pruned
    Run();
    EXPECT_EQ(GroupCount(), c.left);
    EXPECT_EQ(GroupCount(0, 0, 0), 300);
    // The 50 newest always stay, and every record kept past them is in the table.
    int p = 0;
    for (auto& r : Highscores) {
      if (r->GameMode != kMode || r->Level != kLevel || r->GameFlags != kFlags) continue;
      if (++p > 50) {
        EXPECT_TRUE(InHighTable(r.get())) << p;
      }
    }
    if (c.bestAt) {
      EXPECT_EQ(HighTable[1]->Score, 100000);
    }
    Run();  // a second call has nothing left to prune
    EXPECT_EQ(GroupCount(), c.left);
  }
}

TEST_F(HistoryScreen, AGroupIsModeLevelAndFlagsTogether) {
  // Neighbours that share two of the three with the group shown: never
  // plotted, ranked or pruned with it, and kept by the next save.
  struct Neighbour {
    const char* what;
    int mode, level, flags;
  } neighbours[] = {{"other flags", kMode, kLevel, kFlags + 1},
                    {"other level", kMode, kLevel + 1, kFlags},
                    {"other mode", kMode + 1, kLevel, kFlags}};
  // Sixty of the group with low scores, and twenty high-scoring neighbours
  // standing among them.
  auto fill = [&](const Neighbour* n) {
    platform::ClearList(Highscores);
    nextStamp = 1000000;
    std::vector<ScoreRef> added;
    for (int i = 0; i < 60; ++i) {
      Add(100 + i % 7);
      if (n && i % 3 == 0) added.push_back(Add(100000 + i, n->mode, n->level, n->flags));
    }
    return added;
  };
  auto ys = [&] {
    std::vector<float> out;
    for (auto& p : Points()) out.push_back(p.y);
    return out;
  };
  fill(nullptr);
  Run();
  const std::vector<float> alone = ys();
  const int kept = GroupCount();
  ASSERT_LT(kept, 60) << "the group alone is pruned";
  for (const Neighbour& n : neighbours) {
    SCOPED_TRACE(n.what);
    auto others = fill(&n);
    Run();
    EXPECT_EQ(ys(), alone) << "the same points, at the same heights";
    for (auto& r : others) EXPECT_FALSE(InHighTable(r.get()));
    EXPECT_EQ(GroupCount(), kept);
    EXPECT_EQ(GroupCount(n.mode, n.level, n.flags), 20);
    ASSERT_EQ(SaveScores(), 0);
    platform::ClearList(Highscores);
    ASSERT_EQ(LoadScores(), 0);
    EXPECT_EQ(GroupCount(), kept);
    EXPECT_EQ(GroupCount(n.mode, n.level, n.flags), 20);
  }
}

TEST_F(HistoryScreen, OnlyThePrunedRecordGoesWhenStampsAreEqual) {
  for (int p = 1; p <= 50; ++p) Add(1000);
  auto twin = Add(1, 0, 0, 0);     // same stamp as the next, other group, older in the list
  auto pruned = Add(1);            // position 51, low score: due for removal
  twin->Timestamp = pruned->Timestamp;
  Highscores.Remove(twin);
  platform::ListAddLast(Highscores, twin);  // now after the pruned one, with an equal stamp
  Run();
  auto all = Highscores.ToVector();
  EXPECT_EQ(std::count(all.begin(), all.end(), pruned), 0);
  EXPECT_EQ(std::count(all.begin(), all.end(), twin), 1);
  EXPECT_EQ(GroupCount(), 50);
}

TEST_F(HistoryScreen, PlotsEighteenPointsAtRestAndSeventyFourScrolledFully) {
  for (int p = 1; p <= 100; ++p) Add(p);
  Run();
  auto p = Points();
  ASSERT_EQ(p.size(), 18u);
  EXPECT_FLOAT_EQ(p.front().x, A + 306);  // the icon's centre
  EXPECT_FLOAT_EQ(p.back().x, A + 0);
  platform::ClearList(Highscores);
  for (int q = 1; q <= 100; ++q) Add(q);
  fscroll = 1000;
  Run();
  EXPECT_EQ(Points().size(), 74u);
  fscroll = 8;
  Run();
  p = Points();
  ASSERT_EQ(p.size(), 19u);
  EXPECT_FLOAT_EQ(p.back().x, A - 10);
}

TEST_F(HistoryScreen, PointAndLineColoursFollowTheHeight) {
  Add(0);
  Add(100);
  Add(0);
  Run();
  auto p = Points();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(std::tie(p[0].r, p[0].g, p[0].b), std::make_tuple(255, 255, 80));  // h = 0
  EXPECT_FLOAT_EQ(p[0].y, 572);
  EXPECT_EQ(std::tie(p[1].r, p[1].g, p[1].b), std::make_tuple(105, 255, 80));  // h = 150
  EXPECT_FLOAT_EQ(p[1].y, 422);
  std::vector<DrawRecord> joins;
  for (auto& l : g->Of(DrawRecord::Line))
    if (l.x != l.w) joins.push_back(l);  // not vertical: the divider and the joining lines
  ASSERT_EQ(joins.size(), 3u);
  EXPECT_EQ(std::tie(joins[0].r, joins[0].g, joins[0].b), std::make_tuple(0, 0, 80));  // divider
  EXPECT_EQ(std::tie(joins[1].r, joins[1].g, joins[1].b), std::make_tuple(255, 230, 80));
  EXPECT_FLOAT_EQ(joins[1].x, A + 288);
  EXPECT_FLOAT_EQ(joins[1].y, 422);
  EXPECT_FLOAT_EQ(joins[1].w, A + 306);
  EXPECT_FLOAT_EQ(joins[1].h, 572);
  EXPECT_EQ(std::tie(joins[2].r, joins[2].g, joins[2].b), std::make_tuple(255, 80, 80));
}

TEST_F(HistoryScreen, ColumnHoverEdgesMeetWithoutGap) {
  auto newest = Add(5), second = Add(6);
  struct Case {
    int x, y;
    ScoreRef want;
  } cases[] = {
      {A + 306 - 8, 423, newest}, {A + 306 + 9, 571, newest}, {A + 306 - 9, 500, second},
      {A + 306 + 10, 500, nullptr}, {A + 300, 422, nullptr},  {A + 300, 572, nullptr},
  };
  for (auto& c : cases) {
    mx = c.x;
    my = c.y;
    Run();
    EXPECT_EQ(drawscore, c.want) << c.x << "," << c.y;
  }
}

TEST_F(HistoryScreen, ScrollZonesMoveBySteps) {
  Add(1);
  struct Case {
    int x, from, to;
  } cases[] = {{A - 11, 0, 8}, {A - 12, 0, 0}, {A + 19, 992, 1000}, {A + 5, 1000, 1000},
               {A + 271, 16, 8}, {A + 331, 8, 0}, {A + 300, 0, 0},     {A + 332, 8, 8}};
  for (auto& c : cases) {
    mx = c.x;
    my = 500;
    fscroll = c.from;
    Run();
    EXPECT_EQ(fscroll, c.to) << c.x << " from " << c.from;
  }
}

TEST_F(HistoryScreen, TableRowsShowCutNamesAndZeroPaddedScores) {
  Add(1234, kMode, kLevel, kFlags, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  for (int i = 0; i < 20; ++i) Add(10);
  Run();
  auto t = Texts();
  ASSERT_GE(t.size(), 32u);
  EXPECT_EQ(t[0], "ABCDEFGHIJKLMNOPQRSTUVWX");
  EXPECT_EQ(t[1], "000000001234");
  EXPECT_EQ(t.size(), 32u);  // 16 rows of two texts; slots 17..25 are never shown
  auto rows = g->Of(DrawRecord::Text);
  EXPECT_FLOAT_EQ(rows[0].x, A - 6);
  EXPECT_FLOAT_EQ(rows[0].y, 146);
  EXPECT_FLOAT_EQ(rows[1].x, A + 314 - 12 * 8);  // right-aligned: 12 characters of 8 px
  EXPECT_FLOAT_EQ(rows[31].y, 146 + 17 * 15);
}

TEST_F(HistoryScreen, RowHoverSelectsAndHoldsAndShowsTheDetails) {
  auto best = Add(900, kMode, kLevel, kFlags, "Winner");
  best->Best[1] = 500;
  best->Best[2] = 400;
  best->Badges = 0b101;
  best->Timestamp = 2009 * kStampYear + 12 * kStampMonth + 15 * 86400 + 13 * 3600 + 4 * 60 + 5;
  Add(100);
  mx = A + 10;
  my = 147;  // row 1 spans y 147..163
  input->PressMouse(1);
  Run();
  EXPECT_EQ(drawscore, best);
  EXPECT_EQ(High, best);
  EXPECT_EQ(HoldMe, 1001);
  auto t = Texts();
  for (const char* want : {"Winner", "900", "500", "400", "15-12-2009, 13:04:05"})
    EXPECT_NE(std::find(t.begin(), t.end(), want), t.end()) << want;
  EXPECT_EQ(std::find(t.begin(), t.end(), "0"), t.end());  // two players: two score lines
  int badges = 0;
  for (auto& r : g->Of(DrawRecord::Image))
    if (r.image == BadgeIcons) {
      ++badges;
      EXPECT_FLOAT_EQ(r.sx, 0.28f);
    }
  EXPECT_EQ(badges, 2);
  // Released and moved away, the hold keeps it selected.
  input->ReleaseMouse(1);
  mx = my = -1000;
  Run();
  EXPECT_EQ(drawscore, best);
}

TEST_F(HistoryScreen, GraphHoldSelectsByPositionWhateverTheGroup) {
  for (int i = 0; i < 4; ++i) Add(10 + i);
  auto third = Highscores.ToVector()[2];
  HoldMe = 3;
  Run();
  EXPECT_EQ(drawscore, third);
  HoldMe = 9;  // no such position
  Run();
  EXPECT_FALSE(drawscore);
  HoldMe = 1016;  // an empty table slot
  Run();
  EXPECT_FALSE(drawscore);
}

TEST_F(HistoryScreen, EmptyGroupDrawsOnlyThePanelAndDivider) {
  Add(5, 3, 3, 11);
  HoldMe = 1;
  Run();
  EXPECT_EQ(g->Of(DrawRecord::Rect).size(), 1u);
  EXPECT_EQ(g->Of(DrawRecord::Line).size(), 1u);
  EXPECT_TRUE(g->Of(DrawRecord::Text).empty());
  EXPECT_FALSE(drawscore);
  auto panel = g->Of(DrawRecord::Rect)[0];
  EXPECT_FLOAT_EQ(panel.x, A - 8);
  EXPECT_FLOAT_EQ(panel.y, 150);
  EXPECT_NEAR(panel.alpha, 0.6f, 1e-6);
}

TEST_F(HistoryScreen, SlidingMovesEverythingButTheDividersEnd) {
  Add(5);
  Run(10);
  auto p = Points();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_FLOAT_EQ(p[0].x, 1270 + 306);
  auto divider = g->Of(DrawRecord::Line)[0];
  EXPECT_FLOAT_EQ(divider.x, 1262);
  EXPECT_FLOAT_EQ(divider.w, 1272);
}

TEST_F(HistoryScreen, HighEndsOnTheLastRecordWalkedOrOnTheSelection) {
  for (int p = 1; p <= 51; ++p) Add(10000 - p);  // the 51st, last in the list, is pruned
  Run();
  EXPECT_FALSE(High);
  auto other = Add(5, 0, 0, 0);
  Run();
  EXPECT_EQ(High, other);
  HoldMe = 2;
  Run();
  EXPECT_EQ(High, Highscores.ToVector()[1]);
}
