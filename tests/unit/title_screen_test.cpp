// The title screen's drawing against the recording layer on the three virtual
// screens: stripes, credits panel, hints, score panel, start prompt and bag
// refill, mode grid (its twelve cells, their captions and choices), variant
// descriptions, player box, logo and tiles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/controls.h"
#include "framework/draw.h"
#include "framework/score_graph.h"
#include "framework/tables.h"
#include "game/tables.h"
#include "framework_test_folder.h"
#include "game/title/title_state.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/testing/recording_graphics.h"
#include "platform/testing/scripted_input.h"

using namespace game;
using platform::testing::DrawRecord;

namespace {
struct ScreenCase {
  int w, h, stripes, lastBlue, groupX[3], itemY0;
};
const ScreenCase kScreens[] = {
    {1280, 960, 97, 98, {92, 412, 668}, 650},
    {1600, 900, 91, 95, {140, 540, 860}, 620},
    {1440, 900, 91, 95, {116, 476, 764}, 620},
};

class TitleScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    rec = &platform::testing::UseRecordingGraphics();
    platform::testing::UseScriptedInput();
    platform::SetClockSource(&clock);
    for (int& d : fw::DrawMax) d = 50000;
    width = fw::Options[5];
  }
  void TearDown() override {
    platform::SetClockSource(nullptr);
    platform::testing::UseSdlInput();
    fw::Options[5] = width;
  }
  int width = 0;
  fwtest::TempDataFolder folder{"title_screen"};
  platform::ManualClock clock;
  platform::testing::RecordingGraphics* rec = nullptr;
};

// A mode-grid button as drawn: its 220 x 48 face and the caption drawn next.
struct DrawnButton {
  float x, y;
  std::string caption;
  std::tuple<int, int, int> face;
  float alpha;
};

// The twelve cells as the title draws them, in cell order: the grid, then the
// last variant with the rest of the title's modes.
std::vector<DrawnButton> DrawnGrid(platform::testing::RecordingGraphics& rec, TitleState& t) {
  rec.Clear();
  DrawModeGrid(t);
  DrawTitleModes(t);
  std::vector<DrawnButton> out;
  const auto& log = rec.log;
  for (size_t i = 0; i + 1 < log.size(); ++i)
    if (log[i].kind == DrawRecord::Rect && log[i].w == 220 && log[i].h == 48 &&
        log[i + 1].kind == DrawRecord::Text)
      out.push_back({log[i].x, log[i].y, log[i + 1].text, {log[i].r, log[i].g, log[i].b}, log[i].alpha});
  return out;
}

const char* const kCaptions[12] = {"Calm",         "Normal",        "Busy",          "Chaos",
                                   "Classic",      "Squishability", "Zovoruroreviv", "Virariroza",
                                   "Dedod-i-rezi", "Squishless",    "Zozovo Derev",  "Dodge Ball"};
const int kChoices[12] = {0, 1, 2, 3, 0, 5, 6, 7, 8, 9, 10, 11};  // GameMode for 0-3, GameFlags after
constexpr std::tuple<int, int, int> kAmber{180, 120, 0}, kBlink{0, 120, 180}, kPlain{0, 0, 0};
}  // namespace

TEST_F(TitleScreen, StripesCoverTheScreenDarkToLight) {
  for (const auto& s : kScreens) {
    fw::JScrw = s.w, fw::JScrh = s.h;
    rec->Clear();
    DrawTitleBackground();
    auto rects = rec->Of(DrawRecord::Rect);
    ASSERT_EQ(static_cast<int>(rects.size()), s.stripes) << s.w;
    EXPECT_EQ(rects.front().b, 50);
    EXPECT_EQ(rects.back().b, s.lastBlue);
    EXPECT_EQ(rects.back().y, 3.0f * s.h);
    EXPECT_EQ(rects.front().w, s.w + 1800.0f);
    EXPECT_EQ(rects.front().rotation, -45.0f);
  }
}

TEST_F(TitleScreen, CreditsPanelSlidesInAndRests) {
  credits = 21;
  for (int n = 1; n <= 20; ++n) Credit[n] = "line " + std::to_string(n);
  struct Case { int myScrw; int tick; float panelX; };
  const Case cases[] = {{1024, 0, -300}, {1024, 31, 10}, {800, 0, -393}, {800, 31, 10}};
  for (const auto& c : cases) {
    fw::MyScrw = c.myScrw;
    TitleState t;
    t.introtick = c.tick;
    rec->Clear();
    DrawCreditsPanel(t);
    EXPECT_EQ(t.introtick, c.tick + 1);
    auto rects = rec->Of(DrawRecord::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].x, c.panelX);
    EXPECT_EQ(rects[0].y, 150);
    EXPECT_EQ(rects[0].h, 422);
    auto texts = rec->Of(DrawRecord::Text);
    ASSERT_EQ(texts.size(), 20u);
    EXPECT_EQ(texts[19].y, 538);
  }
}

TEST_F(TitleScreen, ModeGridPlacesElevenButtonsAndTheHeading) {
  for (const auto& s : kScreens) {
    fw::JScrw = s.w, fw::JScrh = s.h;
    TitleState t;
    t.menugroup = 0;
    t.menucell = 2;
    fw::GameMode = 2;
    fw::GameFlags = 0;
    rec->Clear();
    DrawModeGrid(t);
    auto rects = rec->Of(DrawRecord::Rect);
    // Each button: border then face; "Calm" is the first face.
    ASSERT_GE(rects.size(), 2u);
    EXPECT_EQ(rects[1].x, s.groupX[0]);
    EXPECT_EQ(rects[1].y, s.itemY0);
    auto texts = rec->Of(DrawRecord::Text);
    ASSERT_EQ(texts.size(), 12u);  // eleven labels and the heading
    EXPECT_EQ(texts[4].text, "Difficulty");
    EXPECT_EQ(texts[11].text, "Zozovo Derev");
  }
}

TEST_F(TitleScreen, HintsBlinkAndTakeTurnsByWidthAndClock) {
  const char *hiDef = "Why not try Hi-Def Voltrick!", *pads = "Plug in some Joypads!";
  struct Case { int width, now; bool olive; const char* last; };
  const Case cases[] = {
      {800, 399, true, hiDef},   {800, 400, false, hiDef},  {800, 4000, true, hiDef}, {800, -5, true, hiDef},
      {801, 399, false, pads},   {1024, 3999, false, pads}, {1024, 4000, false, hiDef},
      {1024, 7999, false, hiDef}, {1024, 8000, false, pads}, {1024, -4500, false, pads},
  };
  for (const auto& c : cases) {
    fw::Options[5] = c.width;
    clock.now = c.now;
    rec->Clear();
    DrawTitleHints();
    auto texts = rec->Of(DrawRecord::Text);
    ASSERT_EQ(texts.size(), 5u);
    const char* lines[5] = {"Hit [Tab] for settings", "Redefine Keys,", "Change Resolution,", "Music options, and more.",
                            c.last};
    const float ys[5] = {4, 40, 60, 80, 110};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(texts[i].text, lines[i]) << c.width << " " << c.now;
      EXPECT_EQ(texts[i].x, 4);
      EXPECT_EQ(texts[i].y, ys[i]);
      const bool olive = i == 0 && c.olive;
      EXPECT_EQ(std::make_tuple(texts[i].r, texts[i].g, texts[i].b),
                olive ? std::make_tuple(100, 100, 0) : std::make_tuple(0, 255, 0))
          << c.width << " " << c.now << " " << i;
    }
  }
}

TEST_F(TitleScreen, PlayerBoxLogoAndTileRow) {
  fw::JScrw = 1280, fw::JScrh = 960;
  fw::Options[5] = 800;
  rec->FakeImage("PlatRaw.png", 640, 640);
  rec->FakeImage("PlatGlow.png", 640, 640);
  rec->FakeImage("VoltrickLogo.png", 900, 280);
  gfx = platform::LoadAnimImage("PlatRaw.png", 64, 64, 0, 100, 3);
  gfxG = platform::LoadAnimImage("PlatGlow.png", 64, 64, 0, 100, 3);
  gamelogo = platform::LoadImage("VoltrickLogo.png", 3);
  ASSERT_NE(gfx, 0);
  ASSERT_NE(gamelogo, 0);
  TitleState t;
  t.menugroup = 3;
  t.menucell = 12;
  t.introtick = 32;
  fw::GameLevel = 0;
  rec->Clear();
  DrawTitleModes(t);
  auto texts = rec->Of(DrawRecord::Text);
  bool sawPlayers = false;
  for (auto& x : texts) sawPlayers |= x.text == "Players : 1";
  EXPECT_TRUE(sawPlayers);
  int logos = 0, tiles = 0;
  for (auto& d : rec->Of(DrawRecord::Image)) {
    if (d.image == gamelogo) {
      ++logos;
      EXPECT_EQ(d.x, 640 + 60);
      EXPECT_EQ(d.y, 480 - 260);
    }
    if (d.image == gfx && d.frame == 90) ++tiles;
  }
  EXPECT_EQ(logos, 1);
  EXPECT_EQ(tiles, 21);
  EXPECT_EQ(t.TilePhase, 1);
  // One figure a player, lit up to the number of players chosen.
  for (int level = 0; level <= 3; ++level) {
    fw::GameLevel = level;
    rec->Clear();
    DrawTitleModes(t);
    bool count = false;
    for (auto& x : rec->Of(DrawRecord::Text)) count |= x.text == "Players : " + std::to_string(level + 1);
    EXPECT_TRUE(count) << level;
    std::vector<DrawRecord> figures;
    for (auto& d : rec->Of(DrawRecord::Image))
      if (d.image == gfx && d.frame < 40) figures.push_back(d);
    ASSERT_EQ(figures.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(figures[i].frame, 10 * i);
      EXPECT_FLOAT_EQ(figures[i].alpha, i <= level ? 1.0f : 0.2f) << level << " " << i;
    }
  }
  gfx = gfxG = gamelogo = 0;
}

TEST_F(TitleScreen, VariantDescriptionsByChoice) {
  const struct { int flags; const char* text; } rows[] = {
      {0, "You v everyone"},
      {5, "Only Squishable baddies, and Powerup Hoverers, here"},
      {6, "Loads of powerups!"},
      {7, "A boss level, every time!"},
      {8, "Keep heading up to avoid the spikes"},
      {9, "There are no Squishable baddies in this game"},
      {10, "Nothing but Mutants"},
      {11, "Avoid thrown balls, they can kill you"},
  };
  fw::JScrw = 1280, fw::JScrh = 960;
  for (const auto& row : rows) {
    TitleState t;
    t.menugroup = 1;
    fw::GameFlags = row.flags;
    rec->Clear();
    DrawTitleModes(t);
    int found = 0;
    for (auto& x : rec->Of(DrawRecord::Text)) {
      if (x.text != row.text) continue;
      ++found;
      EXPECT_FLOAT_EQ(x.y, 960 - 40);
    }
    EXPECT_EQ(found, 1) << row.flags;
  }
}

// The score panel is the history of the chosen mode slid in by 10 x introtick
// (at rest from the 32nd pass); the prompt rises 25 a pass to rest centred on
// (700, 406) on a display 800 wide, (640, 406) on a wider one.
TEST_F(TitleScreen, ScorePanelPromptAndBagRefill) {
  fw::JScrw = 1280, fw::JScrh = 960;
  fw::GameMode = 1, fw::GameLevel = 0, fw::GameFlags = 8;
  auto rec1 = std::make_shared<fw::Scores>();
  rec1->Score = 5000, rec1->Timestamp = 100, rec1->GameMode = 1, rec1->GameFlags = 8, rec1->Name = "Ace";
  fw::Highscores.AddLast(rec1);
  struct Case { int tick, width, x, y; };
  const Case cases[] = {{32, 800, 700, 406}, {32, 1024, 640, 406}, {1, 1024, 640, 1181}, {20, 800, 700, 706}};
  for (const auto& c : cases) {
    fw::Options[5] = c.width;
    rec->Clear();
    fw::Graph(10 * c.tick, 1, 0, 8);
    const std::vector<DrawRecord> panel = rec->log;
    ASSERT_FALSE(panel.empty());
    TitleState t;
    t.introtick = c.tick;
    rec->Clear();
    BagO = 5;  // a bag left half used by the last game
    StartPromptAndHandOver(t);
    EXPECT_EQ(BagO, 30) << "refilled on every pass, so each game starts from a full bag";
    ASSERT_EQ(rec->log.size(), panel.size() + 1) << "the panel, then the prompt";
    for (size_t i = 0; i < panel.size(); ++i) {
      EXPECT_EQ(rec->log[i].kind, panel[i].kind) << c.tick << " " << i;
      EXPECT_EQ(rec->log[i].x, panel[i].x) << c.tick << " " << i;
      EXPECT_EQ(rec->log[i].y, panel[i].y) << c.tick << " " << i;
    }
    const DrawRecord& prompt = rec->log.back();
    EXPECT_EQ(prompt.text, "Press Start (" + fw::KeyName(fw::KeyV[10]) + ") To Begin");
    EXPECT_NEAR(prompt.x + prompt.w / 2, c.x, 1) << c.tick << " " << c.width;
    EXPECT_NEAR(prompt.y + prompt.h / 2, c.y, 1) << c.tick << " " << c.width;
  }
  fw::Highscores.Clear();
  fw::fscroll = fw::HoldMe = 0;
}

TEST_F(TitleScreen, TwelveCellsOnTheThreeScreens) {
  for (const auto& s : kScreens) {
    fw::JScrw = s.w, fw::JScrh = s.h;
    TitleState t;
    auto grid = DrawnGrid(*rec, t);
    ASSERT_EQ(grid.size(), 12u) << s.w;
    for (int cell = 0; cell < 12; ++cell) {
      EXPECT_EQ(grid[cell].caption, kCaptions[cell]) << s.w << " cell " << cell;
      EXPECT_EQ(grid[cell].x, s.groupX[cell / 4]) << s.w << " cell " << cell;
      EXPECT_EQ(grid[cell].y, s.itemY0 + 60 * (cell % 4)) << s.w << " cell " << cell;
      const ModeCell c = TitleModeCell(cell);
      EXPECT_EQ(std::make_tuple(std::string(c.caption), c.x, c.y, c.choice),
                std::make_tuple(std::string(kCaptions[cell]), s.groupX[cell / 4], s.itemY0 + 60 * (cell % 4),
                                kChoices[cell]))
          << s.w << " cell " << cell;
    }
  }
  EXPECT_STREQ(TitleModeCell(12).caption, "");
  EXPECT_STREQ(TitleModeCell(-1).caption, "");
}

TEST_F(TitleScreen, CellsFollowTheCursorAndTheChoice) {
  struct Case {
    int cell, cursorCell, cursorColumn, mode, flags;
    std::tuple<int, int, int> face;
    float alpha;
  } cases[] = {
      {1, 1, 0, 1, 0, kBlink, 1},     // under the cursor, lit half
      {2, 1, 0, 1, 0, kPlain, 1},     // same column, not chosen
      {4, 1, 0, 1, 0, kAmber, 0.2f},  // "Classic" is variant 0: chosen, dimmed
      {5, 1, 0, 1, 5, kAmber, 0.2f},  {9, 9, 2, 3, 9, kBlink, 1},
      {6, 9, 2, 3, 9, kPlain, 1},      // column 1 is lit with column 2
      {11, 11, 2, 3, 11, kBlink, 1},   // the last variant, drawn with the title's modes
      {3, 9, 2, 3, 9, kAmber, 0.2f},   // the difficulty stays amber, dimmed
      {6, 12, 3, 0, 6, kAmber, 0.2f},  // on the player-count box all are dimmed
      {0, 12, 3, 0, 6, kAmber, 0.2f},
  };
  clock.now = 0;
  for (const Case& c : cases) {
    TitleState t;
    t.menucell = c.cursorCell;
    t.menugroup = c.cursorColumn;
    fw::GameMode = c.mode;
    fw::GameFlags = c.flags;
    auto grid = DrawnGrid(*rec, t);
    ASSERT_EQ(grid.size(), 12u);
    EXPECT_EQ(grid[c.cell].face, c.face) << "cell " << c.cell;
    EXPECT_FLOAT_EQ(grid[c.cell].alpha, c.alpha) << "cell " << c.cell;
  }
}

TEST_F(TitleScreen, TheCellUnderTheCursorIsTheChoiceShownAmber) {
  clock.now = 500;  // the blink's dark half
  for (int cell = 0; cell < 12; ++cell) {
    TitleState t;
    t.menugroup = cell / 4;
    t.menuitem = cell % 4;
    fw::GameMode = cell < 4 ? 3 - cell : 1;
    fw::GameFlags = cell < 4 ? 7 : 9 - (cell % 2);
    NavigateModeGrid(t);
    EXPECT_EQ(cell < 4 ? fw::GameMode : fw::GameFlags, kChoices[cell]) << "cell " << cell;
    auto grid = DrawnGrid(*rec, t);
    ASSERT_EQ(grid.size(), 12u);
    for (int other = cell < 4 ? 0 : 4; other < (cell < 4 ? 4 : 12); ++other)
      EXPECT_EQ(grid[other].face == kAmber, other == cell) << "cursor on " << cell << ", cell " << other;
  }
}
