// The stages of one pass of PlayGame's frame loop, in the order the loop runs
// them (game/play_game.cpp). A stage never calls another stage; what one hands
// to a later one travels in `run` (game/tables.h).
#pragma once

namespace game {

void FrameHead();        // clear, backdrop spin and tint, gravity timer, ExtraGravity
void SpawnTick();        // badtick countdown; one AddaBad(0, 1) per player when it runs out
bool BallChance();       // reseed from the clock and frametick; true when a ball spawns
void NewBall();          // one lying ball at the end of spheres, with its arrival flash
void SpeedTimers();      // Slowdown, then Fastforward: countdowns and gamespeed easing
void UpdateSpheres();    // ball pass: balls, tokens, power-ups (counts ballcount)
void UpdateParticles();  // particle pass
void UpdateBlurs();      // after-image pass
void PlatformPass();     // platform pass: frametick, census, tiles, rows, level end, Layout
void BaddiePass();       // baddie pass: animation, motion, drawing, contact, removal
void SpawnTriggers();    // start grace, empty-field refill, bonus carrier
void BonusChunk();       // this pass's share of the level-bonus pay-out
void PlayerStep();       // playerstep from gamespeed
void BonusTick();        // pay-out tick sound and the pool lowered
void PlayerPass();       // player pass: motion, drawing, jumps, running, bonus share
void LevelBanner();      // first-level hint and the sliding "Level " banner
void StatusLine();       // "Boss Level", "Last Life", spike row, status line
void ScoreRow();         // the players' scores along the top
void GameOver();         // game-over test and exit latch
void GameOverScreen();   // "Game Over" banner, prompt and statistics panels once lost
void EndOfPass();        // fps; Quit on the pause screen ends the loop

}  // namespace game
