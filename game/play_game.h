// PlayGame, the play loop of one game, and the stretches it runs outside its
// frame loop: the set-up, the opening, and the closing sequence.
#pragma once
#include <array>

namespace game {

int PlayGame();  // one whole game, from set-up to the new score record; returns 0

// One stage of a pass of the frame loop, named so that a benchmark can time
// the stages one by one (bench/busy_frame_bench.cpp).
struct PassStage {
  const char* name;
  void (*run)();
};
// A pass of PlayGame: its stages in the order the loop runs them, until
// run.exitcode is set at the end of a pass.
extern const std::array<PassStage, 20> PlayPass;

void SetUpGame();  // reset, reseed, lists, starting rows, spawn tuning, lives, players
void OpenGame();   // start floor, speed factor, start grace, start sound, the song
void CloseGame();  // "Game Over" frame, song stop, pause, name entry, score record

// The 75-copy "Game Over" banner at the screen's centre, every copy jittered by
// up to `jitter` pixels each way (150 draws of the shared generator).
void DrawGameOverBanner(int jitter);

}  // namespace game
