// Text fit: the screens that place text at fixed points, each drawn by its own
// code on the recording layer with the faces the game ships, on three display
// sizes. Every character must have a glyph in its face, every text's box must
// lie inside the screen and inside its panel, and no two texts' glyphs may overlap, except where the layout
// stacks them on purpose or its positions overlap whatever the face (each named below with its reason). Each
// screen's worst margin is printed so that faces can be compared:
// VOLTRICK_FIT_FACES=main.ttf:second.ttf:third.ttf runs the same checks with other font files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame_fixture.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/fonts.h"
#include "framework/frame_service.h"
#include "framework/name_entry.h"
#include "framework/options_panel.h"
#include "framework/pause_screen.h"
#include "framework/scores.h"
#include "framework/shutdown.h"
#include "framework/text_utils.h"
#include "game/credits.h"
#include "game/game_assets.h"
#include "game/passes/passes.h"
#include "game/tables.h"
#include "game/title/title_loop.h"
#include "game/title/title_state.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/text.h"

using platform::testing::Box;
using platform::testing::DrawRecord;

namespace {

namespace fs = std::filesystem;

struct Display {
  int w, h;
};
const Display kDisplays[] = {{800, 600}, {1280, 960}, {1440, 900}, {1920, 1080}};

// A 24-character name and a 12-digit score: the longest the history table shows.
const char* const kLongName = "Gwendolyn Stormcrow-Pike";
constexpr int64_t kLongScore = 987654321098;
// The player's own figures are 32-bit: the statistics show at most ten digits.
constexpr int32_t kTopScore = 2147483647;

bool Matches(const std::string& pattern, const std::string& text) {
  if (!pattern.empty() && pattern.back() == '*')
    return text.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0;
  return pattern == text;
}

// Where the layout stacks texts on purpose, or where its own positions make
// them meet whatever the face: in every face measured when the shipped ones
// were chosen (the narrow and condensed faces Debian ships with every character
// the game draws: Liberation Sans Narrow, Roboto Condensed, Routed Gothic
// Narrow, Yanone Kaffeesatz, Open Sans Condensed Bold), unless the reason
// names the one that fits. A pair (a, b) may overlap; with `px` set, only when
// one stands that far below the other. Without b, only a's glyphs count up and
// down for its panel, and they may stick out of it by `px`. "Narrow" entries
// hold on displays under 900 pixels wide, where type is 1.2 times larger
// (small type 1.4 times).
struct Exception {
  const char* screen;
  bool narrowOnly;
  const char* a;
  const char* b;
  float px;
  const char* why;
};
const Exception kExceptions[] = {
    {"statistics", false, "Game Over", "Game Over", 0,
     "the banner: 75 copies of one text jittered into a rim, a border and a face"},
    {"statistics", true, "Game Over", "Tap to continue", 0,
     "the prompt rests with its centre 50 px below the banner's, in 38 px type under 115 px type"},
    {"farewell", false, "Thanks for Playing", "Thanks for Playing", 2, "its shadow, 2 px down and right"},
    {"farewell", false, "Send Feedback!", "Send Feedback!", 2, "its shadow, 2 px down and right"},
    {"farewell", false, "Thanks for Playing", "Send Feedback!", 0,
     "the second line's top is 54 px below the first's, whose type is 72 px (86 narrow): "
     "the first line's baseline alone lies lower"},
    {"title", true, "A Game by Morvalen", "morvalen.example | voltrick.example", 20,
     "credit lines 20 px apart in 22 px type: the bar reaches up to the line above"},
    {"title", false, "Redefine Keys,", "Change Resolution,", 20,
     "hint lines 20 px apart in 24 px type (28 narrow)"},
    {"title", false, "Change Resolution,", "Music options, and more.", 20,
     "hint lines 20 px apart in 24 px type (28 narrow)"},
    {"title", false, kLongName, kLongName, 17, "history rows 17 px apart in 16 px type (22 narrow)"},
    {"title", false, kLongName, "987654321*", 17, "history rows 17 px apart in 16 px type (22 narrow)"},
    {"title", true, kLongName, "987654321*", 0,
     "a 24-letter name and a 12-digit score share a 320 px history row in 22 px type: only Yanone "
     "Kaffeesatz Regular is narrow enough, and it overflows in many other places"},
    {"title", false, kLongName, "987654321*", 21,
     "the details panel's name and score 21 px apart in 24 px type (28 narrow)"},
    {"title", false, kLongName, nullptr, 4, "the history rows start at 146, 4 px above the history panel"},
    {"title", false, "987654321*", nullptr, 4, "the history rows start at 146, 4 px above the history panel"},
    {"options", true, "Small (Bit blurry)", "Draw all Frames", 0,
     "the size note's top is 26 px above the centre of the frame-skip label's first line, in 22 px type"},
    {"options", true, "Small (Bit blurry)", "Frameskip", 0,
     "the size note's top is 26 px above the centre of the frame-skip label's first line, in 22 px type"},
    {"options", true, "Frameskip", "Slow System", 16, "a two-line label: lines 16 px apart in 22 px type"},
    {"options", false, "pulseaudio", "Changes require a Restart", 0,
     "the driver's name is centred 6 px above the restart note's top, in 16 px type (22 narrow): only "
     "Liberation Sans Narrow and Roboto Condensed keep them apart on wide displays, and they overflow "
     "elsewhere"},
    {"options", true, "Xbox 360 Controller", "PS4 Controller", 15, "joypad names 15 px apart in 22 px type"},
    {"F12 overlay", true, "Collection : *", "Used Memory : *", 20,
     "lines 20 px apart in 33 px type (22 at scale 1.5)"},
    {"F12 overlay", false, "Used Memory : *", "Drawn Images : *", 20,
     "lines 20 px apart in 24 px type (16 at scale 1.5; 33 narrow)"},
    {"F12 overlay", false, "Drawn Images : *", "Drawn Glow : *", 20,
     "lines 20 px apart in 24 px type (16 at scale 1.5; 33 narrow)"},
    {"F12 overlay", true, "Drawn Glow : *", "Drawn Particles : *", 20,
     "lines 20 px apart in 33 px type (22 at scale 1.5)"},
};

struct Panel {
  std::string name;
  Box box;
  std::function<bool(const DrawRecord&)> holds;
};

// One drawn pass and what it must keep to.
struct Pass {
  std::string screen;  // the screen's key in kExceptions
  std::string name;    // with the display, for the messages
  Box screenBox;
  std::vector<DrawRecord> texts;
  std::vector<Panel> panels;
  std::function<bool(const DrawRecord&)> unchecked;  // texts no check applies to (see the caller)
};

Box Outline(const DrawRecord& r) {
  Box b = r.box;
  if (r.ink.Empty()) return b;
  return {std::min(b.left, r.ink.left), std::min(b.top, r.ink.top), std::max(b.right, r.ink.right),
          std::max(b.bottom, r.ink.bottom)};
}

// How far `in` stays inside `outer` on its closest side; negative when it sticks out.
float Inside(const Box& in, const Box& outer) {
  return std::min(
      {in.left - outer.left, outer.right - in.right, in.top - outer.top, outer.bottom - in.bottom});
}

// The gap between two boxes along the axis that parts them; negative when they overlap.
float Apart(const Box& a, const Box& b) {
  return std::max({a.left - b.right, b.left - a.right, a.top - b.bottom, b.top - a.bottom});
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

struct Margin {
  float px = 1e9f;
  std::string what = "no text";
  void Take(const Margin& m) {
    if (m.px < px) *this = m;
  }
};

void Print(const std::string& name, const Margin& m) {
  std::printf("[   fit    ] %-28s worst margin %6.1f px: %s\n", name.c_str(), m.px, m.what.c_str());
}

// Runs every check of one pass, fails on each breach and gives the worst margin.
Margin Check(const Pass& p) {
  std::vector<Exception> rules;
  for (const Exception& e : kExceptions)
    if (p.screen == e.screen && (!e.narrowOnly || fw::MyScrw < 900)) rules.push_back(e);
  auto stacked = [&](const DrawRecord& a, const DrawRecord& b) {
    for (const Exception& e : rules)
      if (e.b && Matches(e.a, a.text) && Matches(e.b, b.text) && (e.px == 0 || std::abs(b.y - a.y) == e.px))
        return true;
    return false;
  };
  // The box a panel must hold: the line box, or where a rule says so only the glyphs up and down.
  auto loose = [&](const DrawRecord& r) {
    for (const Exception& e : rules)
      if (!e.b && Matches(e.a, r.text)) return &e;
    return static_cast<const Exception*>(nullptr);
  };
  auto held = [&](const DrawRecord& r) {
    Box b = Outline(r);
    if (const Exception* e = loose(r)) b.top = r.ink.top + e->px, b.bottom = r.ink.bottom - e->px;
    return b;
  };
  Margin worst;  // of the checks no rule eases
  auto note = [&](float margin, const std::string& where, bool eased = false) {
    if (margin < -0.01f) ADD_FAILURE() << p.name << ": " << where << " by " << -margin << " px";
    if (!eased) worst.Take({margin, where});
  };
  std::vector<const DrawRecord*> checked;
  for (const DrawRecord& r : p.texts) {
    EXPECT_EQ(r.missing, "") << p.name << ": " << Quote(r.text) << " has characters its face lacks";
    if (!(p.unchecked && p.unchecked(r)) && !r.text.empty()) checked.push_back(&r);
  }
  EXPECT_FALSE(checked.empty()) << p.name;
  for (const DrawRecord* r : checked) {
    EXPECT_FALSE(r->ink.Empty()) << p.name << ": " << Quote(r->text) << " drew no glyph";
    note(Inside(Outline(*r), p.screenBox), Quote(r->text) + " out of the screen");
  }
  for (const Panel& panel : p.panels) {
    int inside = 0;
    for (const DrawRecord* r : checked)
      if (panel.holds(*r))
        ++inside, note(Inside(held(*r), panel.box), Quote(r->text) + " out of the " + panel.name, loose(*r));
    EXPECT_GT(inside, 0) << p.name << ": nothing in the " << panel.name;
  }
  for (size_t i = 0; i < checked.size(); ++i)
    for (size_t j = i + 1; j < checked.size(); ++j) {
      const DrawRecord &a = *checked[i], &b = *checked[j];
      if (!stacked(a, b) && !stacked(b, a))
        note(Apart(a.ink, b.ink), Quote(a.text) + " overlaps " + Quote(b.text));
    }
  return worst;
}

// The face files to check: the shipped ones, or those VOLTRICK_FIT_FACES names.
void PutFaces(const fs::path& common) {
  const fs::path shipped = fs::path(ASSET_DATA_DIR) / "Common";
  const std::string names[3] = {fw::MainFont + ".ttf", fw::SubFont + ".ttf",
                                std::string(fw::ThirdFont) + ".ttf"};
  std::vector<std::string> other;
  if (const char* env = std::getenv("VOLTRICK_FIT_FACES")) {
    std::string list = env;
    for (size_t at = 0; at <= list.size();) {
      size_t end = std::min(list.find(':', at), list.size());
      other.push_back(list.substr(at, end - at));
      at = end + 1;
    }
  }
  for (int f = 0; f < 3; ++f) {
    fs::path from = f < int(other.size()) ? fs::path(other[size_t(f)]) : shipped / names[f];
    fs::copy_file(from, common / names[f], fs::copy_options::overwrite_existing);
  }
}

class TextFit : public fwtest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    gfx.fakeFonts = false;  // a face that does not load must fail, not stand in
    PutFaces(folder.Files() / "Common");
    game::credits = 1;
    for (auto& c : game::Credit) c.clear();
    game::StoreOpeningCredits();
    game::StoreCreditLines();
    game::LoadTips();
    fw::DrawMax[1] = fw::DrawMax[2] = fw::DrawMax[3] = 50000;
    gfx.onFlip = [this] {
      frames.push_back(gfx.log);
      gfx.Clear();
    };
  }
  void TearDown() override {
    platform::ClearList(game::players);
    fw::Highscores.Clear();
    for (int& f : fw::Font) f = 0;
    for (int& f : fw::Fontb) f = 0;
    fw::MyName.clear();
    FrameTest::TearDown();
  }

  // Opens the display as the display step does and loads the fonts sized for it.
  void UseDisplay(const Display& d) {
    fw::MyScrw = d.w, fw::MyScrh = d.h;
    fw::Options[5] = d.w, fw::Options[6] = d.h;
    ASSERT_TRUE(platform::Graphics(d.w, d.h));
    fw::VirtualScreen v = fw::VirtualScreenFor(d.w, d.h);
    fw::JScrw = v.w, fw::JScrh = v.h, fw::Options[2] = v.wide;
    platform::SetVirtualResolution(float(v.w), float(v.h));
    platform::ChangeDir("../Common/");
    fw::LoadFonts();
    platform::ChangeDir("../249/");
    for (int slot = 1; slot <= 13; ++slot) ASSERT_NE(fw::Font[slot], 0) << "font slot " << slot;
  }
  std::string Name(const std::string& screen) const {
    return screen + " " + std::to_string(fw::MyScrw) + "x" + std::to_string(fw::MyScrh);
  }
  Box Screen() const { return {0, 0, float(fw::JScrw), float(fw::JScrh)}; }
  static std::vector<DrawRecord> TextsOf(const std::vector<DrawRecord>& log) {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : log)
      if (r.kind == DrawRecord::Text) out.push_back(r);
    return out;
  }
  // The panel's rectangle as the screen drew it; fails when it drew none there.
  static Box Drawn(const std::vector<DrawRecord>& log, float x, float y, float w, float h) {
    for (const DrawRecord& r : log)
      if (r.kind == DrawRecord::Rect && r.x == x && r.y == y && r.w == w && r.h == h) return r.box;
    ADD_FAILURE() << "no panel drawn at " << x << "," << y << " " << w << "x" << h;
    return {};
  }

  void CheckTitle();
  void CheckOptionsPanel();
  void CheckPauseScreen();
  void CheckOverlay();
  void CheckStatistics();
  void CheckNameEntry();
  void CheckFarewell();
};

// The title after the credits and the first tip have slid in, with a full
// score history of long names and scores and the pointer on its first row, so
// the details panel shows; then the same pass with each of the other tips.
void TextFit::CheckTitle() {
  game::TitleState t;
  game::TitleEntry(t);
  fw::GameLevel = 3;  // four players: four lines in the details panel
  const int A = fw::JScrw - 320;
  gfx.mouseX = float(A + 100), gfx.mouseY = 146 + 8;
  platform::SetImageFont(fw::Font[3]);  // as the end of the pass before leaves it
  game::TitlePass(t);                   // settles the mode the history shows
  fw::Highscores.Clear();
  const int64_t stamp = fw::Timestamp("");
  for (int n = 0; n < 20; ++n) {
    auto s = std::make_shared<fw::Scores>();
    s->Name = kLongName;
    s->Score = kLongScore - n;
    s->Level = fw::GameLevel, s->GameMode = fw::GameMode, s->GameFlags = fw::GameFlags;
    s->Timestamp = stamp;
    for (int k = 1; k <= 4; ++k) s->Best[k] = kTopScore - k;
    platform::ListAddLast(fw::Highscores, s);
  }
  std::vector<std::string> rows{platform::Left(kLongName, 24)},
      details{fw::StampDate(stamp) + ", " + fw::StampTime(stamp)};
  for (int n = 0; n < 20; ++n)
    rows.push_back(platform::Right("000000000000" + platform::Str(kLongScore - n), 12));
  for (int k = 1; k <= 4; ++k) details.push_back(platform::Str(kTopScore - k));
  auto in = [](const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  };
  frames.clear();
  while (t.introtick < 32 || t.tipy != 0) game::TitlePass(t);
  const int W = fw::MyScrw >= 900 ? 320 : 416;
  Margin worst;
  for (int tip = 1; tip <= game::menumost; ++tip) {
    if (tip > 1) {
      t.tipnum = tip, t.tipy = 0, t.tiptick = 0;
      frames.clear();
      game::TitlePass(t);
    }
    const std::vector<DrawRecord>& log = frames.back();
    Pass p{"title", Name("title") + ", tip " + std::to_string(tip), Screen(), TextsOf(log), {}, nullptr};
    p.panels.push_back({"credits panel", Drawn(log, 10, 150, float(W), 422), [](const DrawRecord& r) {
                          for (int n = 1; n < game::credits; ++n)
                            if (r.text == game::Credit[n]) return true;
                          return false;
                        }});
    p.panels.push_back({"history panel", Drawn(log, float(A - 8), 150, 322, 422),
                        [&](const DrawRecord& r) { return r.image == fw::Font[3] && in(rows, r.text); }});
    p.panels.push_back({"details panel", Drawn(log, float(A - 12), 6, 330, 140), [&](const DrawRecord& r) {
                          return r.image == fw::Font[1] || (r.image == fw::Font[3] && in(details, r.text));
                        }});
    worst.Take(Check(p));
  }
  Print(Name("title"), worst);
}

void TextFit::CheckOptionsPanel() {
  fw::AuxDrivers = {"pulseaudio", "alsa", "Null"};
  fw::StickCount = 2;
  fw::Stick[1] = "Xbox 360 Controller", fw::Stick[2] = "PS4 Controller";
  fw::StickOn[1] = fw::StickOn[2] = 1;
  for (int slow = 0; slow <= 1; ++slow) {
    fw::Options[7] = slow;
    fw::OptionScreen = 1, fw::optin = 20;
    fw::SkipDraw = 0;  // a presented pass, in slow-system mode too
    frames.clear();
    fw::CLS3d(1);
    fw::fps(fw::UseFPS, 0, 0);
    ASSERT_FALSE(frames.empty());
    const std::vector<DrawRecord>& log = frames.back();
    Pass p{"options", Name(slow ? "options, frameskip" : "options"), Screen(), TextsOf(log), {}, nullptr};
    p.panels.push_back({"options panel", Drawn(log, 0, 0, float(fw::JScrw), float(fw::optin + 298)),
                        [](const DrawRecord&) { return true; }});
    Print(p.name, Check(p));
  }
  fw::Options[7] = 0, fw::OptionScreen = 0, fw::optin = -300, fw::StickCount = 0;
  fw::Option();  // shut by hand: a pass of the panel ends its hold on the keys
}

void TextFit::CheckPauseScreen() {
  fw::InGame = 2;
  input->Apply(fwtest::Keys({27}));
  input->At(platform::MilliSecs() + 5, fwtest::Keys({}));
  frames.clear();
  Script({fwtest::Keys({27})});
  fw::PauseMe();
  ASSERT_FALSE(frames.empty());
  const std::vector<DrawRecord>& log = frames.front();
  Pass p{"pause screen", Name("pause screen"), Screen(), TextsOf(log), {}, nullptr};
  p.panels.push_back({"menu box",
                      Drawn(log, 0.1f * float(fw::JScrw), 0.375f * float(fw::JScrh), float(fw::JScrw / 6),
                            float(fw::JScrh / 4)),
                      [](const DrawRecord& r) { return r.text == "Continue" || r.text == "Quit"; }});
  // The 180 copies of the window title stand at random points over the whole
  // screen, turned and pulsing: they cross each other, the menu and the edges.
  p.unchecked = [](const DrawRecord& r) { return r.text == fw::GameName; };
  Print(p.name, Check(p));
  fw::InGame = 0;
}

void TextFit::CheckOverlay() {
  fw::DebugMode = 1;
  fw::FramesPerSec = 60;
  fw::LastCollect = 123456;
  frames.clear();
  fw::CLS3d(1);
  fw::DrawCount[1] = fw::DrawCount[2] = fw::DrawCount[3] = 12345;  // a busy frame's counts
  fw::fps(fw::UseFPS, 0, 0);
  fw::DebugMode = 0;
  ASSERT_FALSE(frames.empty());
  Print(Name("F12 overlay"),
        Check({"F12 overlay", Name("F12 overlay"), Screen(), TextsOf(frames.back()), {}, nullptr}));
}

// Four players' columns at rest, each with the longest figures a game can give.
void TextFit::CheckStatistics() {
  game::run = game::PlayRun{};
  game::run.overtick = 130;
  platform::ClearList(game::players);
  game::playersN = 4;
  for (int c = 1; c <= 4; ++c) {
    auto p = std::make_shared<game::yer>();
    p->cont = c;
    p->dead = 1;
    p->BallThrow = p->BallHit = p->Kills = p->Squished = 99999 - c;
    p->Picks = p->Combo = p->Floors = 99999 - c;
    p->score = kTopScore - c;
    platform::ListAddLast(game::players, p);
  }
  gfx.Clear();
  fw::CLS3d(1);
  game::GameOverScreen();
  const std::vector<DrawRecord> log = gfx.log;
  gfx.Clear();
  const std::vector<DrawRecord> texts = TextsOf(log);
  Pass p{"statistics", Name("statistics"), Screen(), texts, {}, nullptr};
  // Each column's box, then its heading "Player" and eight rows.
  for (int c = 1; c <= 4; ++c) {
    float x = (c % 2 == 1) ? 38.0f : float(fw::JScrw - 338);
    float y = (c <= 2) ? 68.0f : float(fw::JScrh / 2 + 68);
    int first = -1, seen = 0;
    for (size_t i = 0; i < texts.size() && first < 0; ++i)
      if (texts[i].text == "Player" && ++seen == c) first = int(i);
    ASSERT_GE(first, 0) << "column " << c;
    const float left = texts[size_t(first)].x, top = texts[size_t(first)].y;
    p.panels.push_back({"column of player " + std::to_string(c), Drawn(log, x, y, 300, 368),
                        [texts, first, left, top](const DrawRecord& r) {
                          for (int i = first; i < first + 9 && i < int(texts.size()); ++i)
                            if (texts[size_t(i)].text == r.text && texts[size_t(i)].y == r.y &&
                                (r.text != "Player" || (r.x == left && r.y == top)))
                              return true;
                          return false;
                        }});
  }
  Print(p.name, Check(p));
  platform::ClearList(game::players);
  game::run = game::PlayRun{};
}

void TextFit::CheckNameEntry() {
  gfx.Clear();
  fw::MyName = kLongName;
  frames.clear();
  Script({fwtest::Keys({platform::KEY_ENTER})});
  fw::GetPlayerName();
  ASSERT_FALSE(frames.empty());
  Print(Name("name entry"),
        Check({"name entry", Name("name entry"), Screen(), TextsOf(frames.front()), {}, nullptr}));
  fw::MyName.clear();
}

// The farewell window is 640 x 480 whatever the display was, but its fonts
// are the ones loaded for that display.
void TextFit::CheckFarewell() {
  input->At(platform::MilliSecs() + 2, fwtest::Keys({65}));
  frames.clear();
  EXPECT_THROW(fw::Finish(), fwtest::Ended);
  ASSERT_FALSE(frames.empty());
  Pass p{"farewell", Name("farewell"), {0, 0, 640, 480}, TextsOf(frames.front()), {}, nullptr};
  Print(p.name, Check(p));
  platform::ChangeDir("../249/");
}

TEST_F(TextFit, EveryScreenOnEveryDisplay) {
  for (const Display& d : kDisplays) {
    SCOPED_TRACE(std::to_string(d.w) + "x" + std::to_string(d.h));
    UseDisplay(d);
    CheckTitle();
    CheckOptionsPanel();
    CheckPauseScreen();
    CheckOverlay();
    CheckStatistics();
    CheckNameEntry();
    CheckFarewell();
  }
}

}  // namespace
