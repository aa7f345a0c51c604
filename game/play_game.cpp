// PlayGame: one whole game. The table of a pass below is the table of contents
// of the frame loop: one stage a line, in the order the game runs them.
#include "game/play_game.h"

#include "game/passes/passes.h"
#include "game/tables.h"

namespace game {

namespace {

void BallSpawn() {  // the loop's one conditional stage
  if (BallChance()) NewBall();
}

}  // namespace

const std::array<PassStage, 20> PlayPass{{
    {"FrameHead", FrameHead},              // clear, backdrop, gravity timer
    {"SpawnTick", SpawnTick},              // timed baddie spawns
    {"BallChance/NewBall", BallSpawn},     // reseed, ball chance, new ball
    {"SpeedTimers", SpeedTimers},          // Slowdown and Fastforward easing
    {"UpdateSpheres", UpdateSpheres},      // ball pass
    {"UpdateParticles", UpdateParticles},  // particle pass
    {"UpdateBlurs", UpdateBlurs},          // after-image pass
    {"PlatformPass", PlatformPass},        // platforms, painting, level end
    {"BaddiePass", BaddiePass},            // baddies and their contact with players
    {"SpawnTriggers", SpawnTriggers},      // start grace, refill, bonus carrier
    {"BonusChunk", BonusChunk},            // pay-out chunk of this pass
    {"PlayerStep", PlayerStep},            // player step factor
    {"BonusTick", BonusTick},              // pay-out tick, pool lowered
    {"PlayerPass", PlayerPass},            // players
    {"LevelBanner", LevelBanner},          // hint and level banner
    {"StatusLine", StatusLine},            // banners, spike row, status line
    {"ScoreRow", ScoreRow},                // score row
    {"GameOver", GameOver},                // game-over test and exit latch
    {"GameOverScreen", GameOverScreen},    // "Game Over" and statistics once lost
    {"EndOfPass", EndOfPass},              // fps; 99 ends the loop
}};

int PlayGame() {
  SetUpGame();
  OpenGame();
  do
    for (const PassStage& stage : PlayPass) stage.run();
  while (run.exitcode == 0);
  CloseGame();
  return 0;
}

}  // namespace game
