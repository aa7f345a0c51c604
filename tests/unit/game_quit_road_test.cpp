// The road out of a game, scripted pass by pass: a few passes of play,
// Escape, Quit on the pause screen, the closing "Game Over" frame and pause,
// a name typed, and one new record first in the history and in "scores.dat";
// and the title's first frame after the game, cleared with its stripes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "frame_fixture.h"
#include "framework/score_file.h"
#include "framework/tables.h"
#include "game/play_game.h"
#include "game/tables.h"
#include "game/title/title_loop.h"
#include "musicgen/qzvm.h"
#include "platform/files.h"
#include "platform/input.h"

using namespace fwtest;
using platform::testing::InputFrame;

namespace {
class QuitRoad : public FrameTest {};

InputFrame Typed(const std::string& text) {
  InputFrame f;
  f.typed = text;
  return f;
}
}  // namespace

TEST_F(QuitRoad, EscapeQuitNameAndANewRecordFirst) {
  auto older = std::make_shared<fw::Scores>();
  older->Name = "Old";
  older->Timestamp = 1000;
  older->Score = 99;
  platform::ListAddLast(fw::Highscores, older);
  fw::GameMode = 2;
  fw::GameFlags = 9;
  fw::GameLevel = 1;
  fw::MyBest[3] = 55;  // a previous game's result, cleared by the set-up
  fw::MyName = "Pl";
  fw::InGame = 1;  // as the title loop leaves it

  const InputFrame none, esc = Keys({27}), up = Keys({38}), space = Keys({32}), enter = Keys({13}),
      back = Keys({8});
  Script({none, none, none, none, esc,  // four passes of play, then Escape held
          none, up, none, space,        // the pause screen: Quit
          none, none, none, none,       // the closing frame's presents, the name entry opens
          back, none, back, none, Typed("Zed"), none, none, none, none, enter});
  // The pause screen waits for Escape to come up before its first pass.
  auto next = gfx.onFlip;
  gfx.onFlip = [&, next] {
    next();
    if (platform::KeyDown(27)) input->At(platform::MilliSecs() + 5, InputFrame{});
  };
  const int start = platform::MilliSecs();
  EXPECT_EQ(game::PlayGame(), 0);

  EXPECT_EQ(game::run.exitcode, 99);
  EXPECT_EQ(fw::InGame, 0);
  EXPECT_GE(platform::MilliSecs() - start, 1500 + 5 * 14) << "the 1.5 s wait after the closing frame";
  EXPECT_EQ(QZVM_Playing, 0);
  bool banner = false;
  for (const auto& f : frames)
    for (const DrawRecord& r : f)
      if (r.kind == DrawRecord::Text && r.text == "Game Over") banner = true;
  EXPECT_TRUE(banner) << "the closing frame is presented";

  ASSERT_EQ(fw::Highscores.Count(), 2);
  const fw::Scores& rec = *fw::Highscores.First();
  EXPECT_EQ(fw::High, fw::Highscores.First());
  EXPECT_EQ(rec.Name, "Zed");
  EXPECT_EQ(rec.Quit, 1);
  int total = 0;  // each player paints a start-floor tile on landing
  for (const auto& p : game::players) total += p->score;
  EXPECT_EQ(rec.Score, total) << "the players' scores as the score row summed them";
  EXPECT_EQ(rec.Level, 1);
  EXPECT_EQ(rec.GameMode, 2);
  EXPECT_EQ(rec.GameFlags, 9);
  for (int i = 0; i <= 30; ++i) EXPECT_EQ(rec.Best[i], 0) << "quit before the statistics: Best stays 0";
  EXPECT_GT(rec.Timestamp, older->Timestamp);

  // Saved at once: reading the file back gives the same history.
  fw::Highscores.Clear();
  fw::LoadScores();
  ASSERT_EQ(fw::Highscores.Count(), 2);
  EXPECT_EQ(fw::Highscores.First()->Name, "Zed");
  EXPECT_EQ(fw::Highscores.First()->Quit, 1);
  EXPECT_EQ(fw::Highscores.Last()->Name, "Old");
}

TEST_F(QuitRoad, FromTheTitleAndBackToItsGraph) {
  fw::MyName = "Pl";
  game::TitleState t;
  game::TitleEntry(t);
  const InputFrame none, start = Keys({90}), esc = Keys({27}), up = Keys({38}), space = Keys({32}),
                         enter = Keys({13}), back = Keys({8});
  Script({none, none, start, start,             // title passes; Start held for two of them
          none, none, none, esc,                // passes of play, then Escape
          none, up, none, space,                // Quit
          none, none, none, none,               // closing frame, the name entry opens
          back, none, back, none, Typed("Zed"), none, none, none, none, enter,
          none, none});                         // the title again
  auto next = gfx.onFlip;
  gfx.onFlip = [&, next] {
    next();
    if (platform::KeyDown(27)) input->At(platform::MilliSecs() + 5, InputFrame{});
  };
  int passes = 0;
  while (fw::Highscores.Count() == 0 && passes < 100) {
    game::TitlePass(t);
    ++passes;
  }
  ASSERT_EQ(fw::Highscores.Count(), 1) << "a game was started, quit and recorded";
  EXPECT_EQ(fw::InGame, 0);
  game::TitlePass(t);
  EXPECT_EQ(t.QuitTitle, 0);

  const fw::Scores& rec = *fw::Highscores.First();
  EXPECT_EQ(rec.Name, "Zed");
  EXPECT_EQ(rec.Quit, 1);
  EXPECT_EQ(rec.GameMode, fw::GameMode);  // the title's choices
  EXPECT_EQ(rec.GameFlags, fw::GameFlags);
  EXPECT_EQ(rec.Level, 0);
  bool graphed = false;
  for (int i = 1; i <= 25; ++i) graphed |= fw::HighTable[i] == fw::Highscores.First();
  EXPECT_TRUE(graphed) << "the title's graph holds the new record";
  fw::Highscores.Clear();
  fw::LoadScores();
  ASSERT_EQ(fw::Highscores.Count(), 1);
  EXPECT_EQ(fw::Highscores.First()->Name, "Zed");
}

TEST_F(QuitRoad, FirstTitleFrameAfterAGameIsClearedWithItsStripes) {
  game::TitleState t;
  game::TitleEntry(t);
  const InputFrame none, start = Keys({90}), esc = Keys({27}), up = Keys({38}), space = Keys({32}),
                         enter = Keys({13});
  Script({none, start, start, none, esc,  // the title, then a pass of play and Escape
          none, up, none, space,          // Quit
          none, none, none, none, enter,  // closing frame; the name entry ends at once
          none, none});
  auto next = gfx.onFlip;
  gfx.onFlip = [&, next] {
    next();
    if (platform::KeyDown(27)) input->At(platform::MilliSecs() + 5, InputFrame{});
  };
  for (int passes = 0; fw::Highscores.Count() == 0 && passes < 100; ++passes) game::TitlePass(t);
  ASSERT_EQ(fw::Highscores.Count(), 1) << "a game was started, quit and recorded";

  // The pass that ran the game presented this frame after PlayGame returned.
  const std::vector<DrawRecord>& first = frames.back();
  auto cls =
      std::find_if(first.begin(), first.end(), [](const DrawRecord& r) { return r.kind == DrawRecord::Cls; });
  ASSERT_TRUE(cls != first.end()) << "the screen is cleared";
  int stripes = 0;
  for (auto r = cls; r != first.end(); ++r)
    stripes += r->kind == DrawRecord::Rect && r->rotation == -45 && r->w == fw::JScrw + 1800 && r->r == 0;
  EXPECT_EQ(stripes, 97) << "the title's stripes, after the clear";
  auto grid = std::find_if(first.begin(), first.end(), [](const DrawRecord& r) { return r.text == "Calm"; });
  ASSERT_TRUE(grid != first.end());
  EXPECT_LT(cls - first.begin(), grid - first.begin()) << "cleared before the mode grid is drawn";
}
