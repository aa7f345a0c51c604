// PlayGame: one whole game. The frame loop below is the table of contents of a
// pass: one stage a line, in the order the game runs them.
#include "game/passes/passes.h"
#include "game/play_game.h"
#include "game/tables.h"

namespace game {

int PlayGame() {
  SetUpGame();
  OpenGame();
  do {
    FrameHead();                // clear, backdrop, gravity timer
    SpawnTick();                // timed baddie spawns
    if (BallChance()) NewBall();  // reseed, ball chance, new ball
    SpeedTimers();              // Slowdown and Fastforward easing
    UpdateSpheres();            // ball pass
    UpdateParticles();          // particle pass
    UpdateBlurs();              // after-image pass
    PlatformPass();             // platforms, painting, level end
    BaddiePass();               // baddies and their contact with players
    SpawnTriggers();            // start grace, refill, bonus carrier
    BonusChunk();               // pay-out chunk of this pass
    PlayerStep();               // player step factor
    BonusTick();                // pay-out tick, pool lowered
    PlayerPass();               // players
    LevelBanner();              // hint and level banner
    StatusLine();               // banners, spike row, status line
    ScoreRow();                 // score row
    GameOver();                 // game-over test and exit latch
    GameOverScreen();           // "Game Over" and statistics once lost
    EndOfPass();                // fps; 99 ends the loop
  } while (run.exitcode == 0);
  CloseGame();
  return 0;
}

}  // namespace game
