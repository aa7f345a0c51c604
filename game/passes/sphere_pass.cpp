// The ball pass: every sphere (ball, token, power-up) in list order is drawn,
// moved, tested against the baddies and the living players, aged, and removed
// at the end of its own turn when a step flagged it. The balls in play are
// counted into run.ballcount for the next pass's ball chance.
#include "framework/draw.h"
#include "game/passes/passes.h"
#include "game/passes/sphere_steps.h"
#include "game/passes/sphere_turn.h"
#include "game/tables.h"

namespace game {

namespace {

// One living player's turn with the current sphere; each step sees what the
// earlier ones changed.
void PlayerTurn(int& removeme) {
  BestCombo(sp, pla);
  PickUpBall(sp, pla);
  BallStrike(sp, pla, removeme);   // Dodge Ball
  TokenPickup(sp, pla, removeme);  // tokens and power-ups, their effects
  CarryBall(sp, pla);
  QuickThrow(sp, pla);
  ChargeBall(sp, pla);
  ChargedThrow(sp, pla);
}

// Every player in list order; a player out of play (dead not 0) takes no turn.
void PlayersCheck(int& removeme) {
  for (const auto& each : players) {
    pla = each;
    if (pla->dead != 0) continue;
    PlayerTurn(removeme);
  }
}

}  // namespace

void UpdateSpheres() {
  run.ballcount = 0;
  fw::ResetDraw();
  // A sphere appended during a turn (a kill drop, the Balls power-up's twelve)
  // has its turn later in this walk unless the appending sphere was the last.
  for (const auto& each : spheres) {
    sp = each;
    int removeme = 0;
    if (BallInPlay(*sp)) {
      run.ballcount += 1;
      DrawBall(sp);
    }
    BallCaptions(sp);
    DrawToken(sp);
    DrawPowerUp(sp);
    MoveSphere(sp, removeme);
    StrikeBaddies(sp, removeme);
    PlayersCheck(removeme);
    AgeBall(sp, removeme);
    if (removeme == 1) platform::ListRemove(spheres, sp);
  }
  fw::ResetDraw();
}

}  // namespace game
