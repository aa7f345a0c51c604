// A whole game played out on the test implementations, from the title to its
// natural end and back: "Dedod-i-rezi" chosen on the grid, Start, a player who
// never moves losing every life to the spike row, the game-over screen with
// the statistics, a tap to leave, the name entry, the record written with
// the game's bests, the title put back as it was, the theme playing again,
// and Escape ending it.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "frame_fixture.h"
#include "framework/score_file.h"
#include "framework/tables.h"
#include "game/play_game.h"
#include "game/tables.h"
#include "game/title/title_loop.h"
#include "game/title/title_state.h"
#include "platform/audio.h"
#include "platform/input.h"

using namespace fwtest;
using platform::testing::InputFrame;

namespace {
class PlayedOut : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    audio = &platform::testing::UseRecordingAudio();
    game::theme = audio->AddSound(std::vector<float>(64, 0.1f));
    fw::MyName = "";
  }
  void TearDown() override {
    game::theme = 0;
    fw::MusicChannel = 0;
    fw::fscroll = fw::HoldMe = 0;
    FrameTest::TearDown();
  }
  int ThemeCues() const {
    int n = 0;
    for (const auto& c : audio->Calls("CueSound")) n += c.a == game::theme;
    return n;
  }
  platform::testing::RecordingAudio* audio = nullptr;
};
}  // namespace

TEST_F(PlayedOut, FromTheTitleToTheLastLifeTheStatisticsAndBack) {
  constexpr int Z = 90, Esc = 27;  // player 1's first button; Escape
  game::TitleState t;
  game::TitleEntry(t);
  EXPECT_EQ(ThemeCues(), 1);
  const int themeChannel = fw::MusicChannel;
  // Right once: the cursor moves from "Classic" to "Dedod-i-rezi".
  game::TitlePass(t);
  input->Apply(fwtest::Keys({platform::KEY_RIGHT}));
  game::TitlePass(t);
  input->Apply(InputFrame{});
  game::TitlePass(t);
  ASSERT_EQ(fw::GameFlags, 8);
  ASSERT_EQ(t.menucell, 8);
  const int cursor[3] = {t.menugroup, t.menuitem, t.menucell};

  // What the game shows, and the input a player gives, frame by frame.
  bool started = false, themeStopped = false, tapped = false, named = false, left = false, back = false;
  bool banner = false, prompt = false, stats = false;
  int flips = 0, lastOvertick = 0, typedAt = 0;
  gfx.onFlip = [&] {
    if (++flips > 20000) throw std::runtime_error("the game never ended");
    for (const DrawRecord& r : gfx.log) {
      if (r.kind != DrawRecord::Text) continue;
      banner |= r.text == "Game Over";
      prompt |= r.text == "Tap to continue";
      stats |= r.text.rfind("Best Combo : ", 0) == 0;
    }
    gfx.Clear();
    if (fw::InGame == 1 && !started) {
      started = true;
      themeStopped = platform::ChannelPlaying(themeChannel) == 0;
      fw::fscroll = 16;  // as if the players had scrolled and held the graph before
      fw::HoldMe = 3;
    }
    if (fw::InGame == 1) lastOvertick = game::run.overtick;
    if (fw::InGame == 1 && game::run.overtick >= 40 && !tapped) {  // a tap of the first button
      tapped = true;
      input->Press(Z);
      input->At(platform::MilliSecs() + 20, InputFrame{});
    }
    if (started && fw::InGame == 0 && fw::Highscores.Count() == 0) {  // the name entry
      if (!named) {
        named = true;
        typedAt = flips;
        input->Type("Ace");
      } else if (!left && flips == typedAt + 5) {
        // Escape ends the entry; the first button stays held.
        left = true;
        input->Apply(fwtest::Keys({Esc, Z}));
        input->At(platform::MilliSecs() + 3, fwtest::Keys({Z}));
      }
    }
    if (fw::Highscores.Count() == 1 && !back) {  // the title's pass that ran the game
      back = true;
      input->Apply(fwtest::Keys({Z, Esc}));  // Escape down again as the pass ends
      input->At(platform::MilliSecs() + 100, InputFrame{});  // let go later, whatever runs meanwhile
    }
  };
  // Start: seen held on one pass, the game runs inside the next one on which
  // the options panel is shut (its slide below -250).
  input->Apply(fwtest::Keys({Z}));
  game::TitlePass(t);
  fw::optin = -250;  // still closing: this pass slides it on and starts nothing
  game::TitlePass(t);
  ASSERT_FALSE(started);
  ASSERT_LT(fw::optin, -250);
  input->Apply(InputFrame{});
  game::TitlePass(t);
  ASSERT_TRUE(started);
  EXPECT_TRUE(themeStopped) << "the title music stops as the game starts";
  ASSERT_EQ(fw::Highscores.Count(), 1);

  // The game ran to its natural end: every life lost, the player dead, the
  // game-over screen with the statistics, left with exit code 1.
  EXPECT_EQ(game::run.exitcode, 1);
  EXPECT_EQ(game::run.lives, 0);
  ASSERT_EQ(game::players.Count(), 1);
  const game::yer& p = *game::players.First();
  EXPECT_NE(p.dead, 0);
  EXPECT_GE(lastOvertick, 120) << "left once the game-over screen had aged";
  EXPECT_TRUE(banner);
  EXPECT_TRUE(prompt);
  EXPECT_TRUE(stats);
  EXPECT_GT(p.score, 0) << "the player painted the start floor";
  EXPECT_GT(p.Floors, 0);

  // The record: not quit, the game's choice, its score and bests.
  const fw::Scores& rec = *fw::Highscores.First();
  EXPECT_EQ(rec.Name, "Ace");
  EXPECT_EQ(rec.Quit, 0);
  EXPECT_EQ(rec.Score, p.score);
  EXPECT_EQ(rec.Level, 0);
  EXPECT_EQ(rec.GameMode, 1);
  EXPECT_EQ(rec.GameFlags, 8);
  EXPECT_EQ(rec.Best[0], 0);
  EXPECT_EQ(rec.Best[1], p.score);
  const int stat[7] = {p.BallThrow, p.BallHit, p.Kills, p.Squished, p.Picks, p.Combo, p.Floors};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(rec.Best[11 + i], stat[i]) << "slot " << 11 + i;
  for (int i = 0; i <= 30; ++i) EXPECT_EQ(rec.Best[i], fw::MyBest[i]) << "slot " << i;
  fw::Highscores.Clear();
  fw::LoadScores();
  ASSERT_EQ(fw::Highscores.Count(), 1) << "written to scores.dat at once";
  EXPECT_EQ(fw::Highscores.First()->Best[17], p.Floors);
  EXPECT_EQ(fw::Highscores.First()->Quit, 0);

  // The title as the game left it: out of the game, slid out again, the
  // graph unscrolled, the theme from its start, Escape latched, the lock set
  // while the first button is still held; the cursor and choice unchanged.
  EXPECT_TRUE(back);
  EXPECT_EQ(t.QuitTitle, 0) << "Escape held as the game returned does not end the title";
  EXPECT_EQ(fw::InGame, 0);
  EXPECT_EQ(t.aftergame, 1);
  EXPECT_EQ(t.menulock, 1);
  EXPECT_EQ(t.introtick, 0);
  EXPECT_EQ(t.tipy, -2 * 960 + 32) << "sliding in again, moved once this pass";
  EXPECT_EQ(fw::fscroll, 0);
  EXPECT_EQ(fw::HoldMe, 0);
  EXPECT_EQ(ThemeCues(), 2);
  EXPECT_NE(fw::MusicChannel, 0);
  EXPECT_EQ(std::vector<int>({t.menugroup, t.menuitem, t.menucell}), std::vector<int>(cursor, cursor + 3));
  EXPECT_EQ(fw::GameFlags, 8);

  // Both still held: no quit, and no second game.
  game::TitlePass(t);
  EXPECT_EQ(t.QuitTitle, 0);
  EXPECT_EQ(t.introtick, 1);
  // Let go: the latch and the lock free, and nothing has started.
  input->Apply(InputFrame{});
  game::TitlePass(t);
  EXPECT_EQ(t.aftergame, 0);
  EXPECT_EQ(t.menulock, 0);
  EXPECT_EQ(fw::Highscores.Count(), 1);
  EXPECT_EQ(t.QuitTitle, 0);
  // Escape now ends the title, through the farewell screen.
  input->Apply(fwtest::Keys({Esc}));
  EXPECT_THROW(game::TitlePass(t), Ended);
  EXPECT_EQ(t.QuitTitle, 1);
}
