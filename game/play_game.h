// PlayGame, the play loop of one game, and the stretches it runs outside its
// frame loop: the set-up, the opening, and the closing sequence.
#pragma once

namespace game {

int PlayGame();        // one whole game, from set-up to the new score record; returns 0

void SetUpGame();      // reset, reseed, lists, starting rows, spawn tuning, lives, players
void OpenGame();       // start floor, speed factor, start grace, start sound, the song
void CloseGame();      // "Game Over" frame, song stop, pause, name entry, score record

// The 75-copy "Game Over" banner at the screen's centre, every copy jittered by
// up to `jitter` pixels each way (150 draws of the shared generator).
void DrawGameOverBanner(int jitter);

}  // namespace game
