// The end of a game: the end of every pass (fps, and Quit on the pause screen
// ending the loop), and the closing sequence after the loop: one "Game Over"
// frame, the song stopped, a pause, the name entry and the new score record.
#include <memory>

#include "framework/frame_service.h"
#include "framework/name_entry.h"
#include "framework/score_file.h"
#include "framework/scores.h"
#include "framework/tables.h"
#include "game/passes/passes.h"
#include "game/play_game.h"
#include "game/tables.h"
#include "musicgen/qzvm.h"
#include "platform/clock.h"
#include "platform/graphics.h"

namespace game {

void EndOfPass() {
  if (fw::fps(fw::UseFPS, 0, fw::MouseInput) == 99) run.exitcode = 99;
}

void CloseGame() {
  platform::Flip(-1);
  DrawGameOverBanner(4);
  platform::Flip(-1);
  QZVM_Stop();
  platform::Delay(1500);
  fw::InGame = 0;  // Escape no longer pauses
  fw::GetPlayerName();

  auto rec = std::make_shared<fw::Scores>();
  fw::High = rec;
  rec->Score = fw::score;
  rec->Timestamp = fw::Timestamp("");
  rec->Badges = fw::Mybadges;
  rec->Name = fw::MyName;
  for (int i = 1; i <= 30; ++i) rec->Best[i] = fw::MyBest[i];
  rec->Level = fw::GameLevel;
  rec->GameMode = fw::GameMode;
  rec->GameFlags = fw::GameFlags;
  if (run.exitcode == 99) rec->Quit = 1;
  platform::ListAddLast(fw::Highscores, rec);
  platform::SortList(fw::Highscores);
  fw::SaveScores();  // at once, so a crash later loses no game
}

}  // namespace game
