// The name entry with scripted input on a manual clock: one character per
// pass, Backspace, codes that never reach the name, the input locks, the
// three ways to end it, the cursor blink and the reseed on leaving.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame_fixture.h"
#include "framework/name_entry.h"
#include "framework/tables.h"
#include "framework_test_folder.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/testing/recording_graphics.h"
#include "platform/testing/scripted_input.h"

using namespace fw;
using platform::testing::DrawRecord;
using platform::testing::InputFrame;

namespace {
class NameEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetClockSource(&clock);
    g = &platform::testing::UseRecordingGraphics();
    input = &platform::testing::UseScriptedInput();
    ASSERT_EQ(platform::Graphics(1280, 960), 1);
    platform::SetVirtualResolution(1280, 960);
    JScrw = 1280;
    JScrh = 960;
    Font[5] = platform::LoadImageFont("Sub.ttf", 96);
    Font[6] = platform::LoadImageFont("Sub.ttf", 72);
    ASSERT_NE(Font[5], 0);
    ASSERT_NE(Font[6], Font[5]);
    InGame = 0;
    MyName = "Player";
  }
  void TearDown() override {
    MyName = "Player";
    platform::testing::UseRealGraphics();
    platform::SetClockSource(nullptr);
  }
  // The name line of every pass, in order (texts drawn in font slot 5).
  std::vector<std::string> NameLines() const {
    std::vector<std::string> out;
    for (auto& r : g->Of(DrawRecord::Text))
      if (r.image == Font[5]) out.push_back(r.text);
    return out;
  }
  static InputFrame Keys(std::vector<int> keys, std::string typed = "") {
    InputFrame f;
    f.keys = std::move(keys);
    f.typed = std::move(typed);
    return f;
  }
  fwtest::TempDataFolder folder{"names"};
  platform::ManualClock clock;
  platform::testing::RecordingGraphics* g = nullptr;
  platform::testing::ScriptedInput* input = nullptr;
};
}  // namespace

TEST_F(NameEntry, TakesOneCharacterAPassAndEndsOnEnter) {
  input->Type("early");  // typed before the screen: flushed
  input->At(1, Keys({}, "AB"));
  input->At(200, Keys({platform::KEY_ENTER}));
  input->At(400, Keys({}));
  EXPECT_EQ(GetPlayerName(), 0);
  EXPECT_EQ(MyName, "PlayerAB");
  auto lines = NameLines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, 6), "Player");
  EXPECT_EQ(lines[0].size(), 7u);
  EXPECT_EQ(lines[1].substr(0, 7), "PlayerA");
  EXPECT_EQ(lines[2].substr(0, 8), "PlayerAB");
  EXPECT_GE(clock.now, 400);  // returned only once Enter was up
  // The title, centred on (640, 380) in font slot 6.
  bool title = false;
  for (auto& r : g->Of(DrawRecord::Text))
    if (r.text == "Enter Your Name") {
      title = true;
      EXPECT_EQ(r.image, Font[6]);
      EXPECT_FLOAT_EQ(r.x + r.w / 2, 640);
      EXPECT_EQ(std::make_tuple(r.r, r.g, r.b), std::make_tuple(0, 255, 0));
    }
  EXPECT_TRUE(title);
}

TEST_F(NameEntry, BackspaceAndCodesThatNeverReachTheName) {
  MyName = "Al";
  input->At(1, Keys({}, std::string("\t\x1b|\x7f\x9f\x01", 6)));
  input->At(150, Keys({platform::KEY_BACKSPACE}));  // held: one press, one removal
  input->At(300, Keys({}));
  input->At(310, Keys({platform::KEY_BACKSPACE}));
  input->At(450, Keys({}));
  input->At(460, Keys({platform::KEY_BACKSPACE}));  // on the empty name: nothing
  input->At(600, Keys({}, "\xe9"));
  input->At(700, Keys({platform::KEY_ESCAPE}));
  input->At(800, Keys({}));
  GetPlayerName();
  EXPECT_EQ(MyName, "\xe9");
}

TEST_F(NameEntry, ANameStopsAt255Characters) {
  const std::string start(253, 'a');
  MyName = start;
  input->At(1, Keys({}, "xyz"));
  input->At(200, Keys({platform::KEY_BACKSPACE}));  // room again for one more
  input->At(300, Keys({}, "!?"));
  input->At(500, Keys({platform::KEY_ESCAPE}));
  input->At(600, Keys({}));
  GetPlayerName();
  EXPECT_EQ(MyName, start + "x!");
}

TEST_F(NameEntry, HeldKeysFromTheGameNeitherEndNorStartIt) {
  input->Press(platform::KEY_ENTER);
  input->PressMouse(1);
  input->At(100, Keys({}));  // everything released; Enter's old press was flushed
  input->At(500, Keys({platform::KEY_ENTER}));
  input->At(600, Keys({}));
  int sleepsBefore = clock.sleeps;
  GetPlayerName();
  EXPECT_GE(clock.now, 600);
  EXPECT_GT(clock.sleeps - sleepsBefore, 0);  // the locks rest between polls
  EXPECT_GT(NameLines().size(), 10u);  // passes from the release at 100 ms to Enter at 500 ms
}

TEST_F(NameEntry, LeftClickEndsItAndReturnsAfterRelease) {
  input->At(100, [] {
    InputFrame f;
    f.mouse = {1};
    return f;
  }());
  input->At(300, Keys({}));
  GetPlayerName();
  EXPECT_EQ(MyName, "Player");
  EXPECT_GE(clock.now, 300);
}

TEST_F(NameEntry, CursorBlinksWithTheClockAndShowsWhileItIsNegative) {
  // Clock readings in rising order (the manual clock only moves forward);
  // the wrapped ones read as -450 and -100 ms.
  struct Case {
    int64_t clock;
    std::string cursor;
  } cases[] = {{120000, "_"},          {240299, "_"}, {360300, " "}, {480599, " "}, {600600, "_"},
               {(1LL << 32) - 450, "_"}, {(1LL << 32) - 100, "_"}};
  for (auto& c : cases) {
    clock.now = c.clock;
    g->Clear();
    int at = platform::MilliSecs();
    input->At(at + 1, Keys({platform::KEY_ESCAPE}));  // ends the second pass
    input->At(at + 100, Keys({}));
    GetPlayerName();
    auto lines = NameLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Player" + c.cursor) << c.clock;
  }
}

TEST_F(NameEntry, StripesCoverTheScreenDarkeningToBlue) {
  input->At(1, Keys({platform::KEY_ESCAPE}));
  input->At(50, Keys({}));
  GetPlayerName();
  std::vector<DrawRecord> stripes;
  for (auto& r : g->Of(DrawRecord::Rect)) {
    if (!stripes.empty() && r.y == 0) break;  // the second pass
    stripes.push_back(r);
  }
  ASSERT_EQ(stripes.size(), 97u);
  EXPECT_EQ(std::make_tuple(stripes[0].r, stripes[0].g, stripes[0].b), std::make_tuple(49, 0, 50));
  EXPECT_EQ(std::make_tuple(stripes[96].r, stripes[96].g, stripes[96].b), std::make_tuple(1, 0, 98));
  EXPECT_FLOAT_EQ(stripes[96].y, 30 * 96);
  EXPECT_FLOAT_EQ(stripes[0].rotation, -45);
  EXPECT_FLOAT_EQ(stripes[0].w, 1280 + 1800);
}

namespace {
// With the shut-down's process end replaced, so a close request can be followed.
class NameEntryClose : public fwtest::FrameTest {
 protected:
  // Runs the name entry with these frames at these times after its start and
  // expects it to end through the shut-down, with its closing log lines.
  void ExpectShutDown(const std::vector<std::pair<int, InputFrame>>& timed) {
    const int start = platform::MilliSecs();
    for (const auto& [ms, frame] : timed) input->At(start + ms, frame);
    EXPECT_THROW(GetPlayerName(), fwtest::Ended);
    auto log = Log();
    EXPECT_TRUE(std::find(log.begin(), log.end(), "Closing Up") != log.end()) << "the shut-down's log lines";
  }
  static InputFrame WithQuit(InputFrame f) {
    f.quit = true;
    return f;
  }
};
}  // namespace

// A close request is served at once in both input locks, not taken and dropped.
TEST_F(NameEntryClose, RequestWhileTheGamesClickIsStillHeld) {
  InputFrame click;
  click.mouse = {1};
  ExpectShutDown({{0, WithQuit(click)}, {100, InputFrame{}}});
}

TEST_F(NameEntryClose, RequestWhileEnterIsStillHeldOnTheWayOut) {
  const InputFrame enter = fwtest::Keys({platform::KEY_ENTER});
  ExpectShutDown({{50, enter}, {150, WithQuit(enter)}, {300, InputFrame{}}});
}

namespace {
using NameEntryExit = fwtest::FrameTest;
}  // namespace

// Ending the entry reseeds the generator from the clock before the exit lock
// waits for the key to rise, and nothing draws from it afterwards.
TEST_F(NameEntryExit, EndingReseedsFromTheClock) {
  platform::SeedRnd(12345);
  const InputFrame enter = fwtest::Keys({platform::KEY_ENTER});
  Script({enter, enter});  // pressed after the first pass, still held as the second ends it
  GetPlayerName();
  ASSERT_EQ(frames.size(), 2u);
  // The clock read as the entry ended, then 1 ms waited for Enter to rise.
  EXPECT_EQ(platform::RndSeed(), platform::MilliSecs() - 1);
}
