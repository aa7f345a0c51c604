// The steps of one sphere's turn in the ball pass (UpdateSpheres) that draw,
// move, strike with and age the sphere, and the first two steps of a living
// player's turn with it. `removeme` is the pass's removal flag of the sphere:
// MoveSphere clears it, the later steps only set it.
#pragma once
#include <memory>

#include "game/records.h"

namespace game {

bool BallInPlay(const here& s);  // lying, carried or thrown (t 1, 2, 3)

// ---- Drawing (where the previous pass left the sphere)
void DrawBall(const std::shared_ptr<here>& sp);      // base look, green/red look, fade, sprite
void BallCaptions(const std::shared_ptr<here>& sp);  // level-0 hints at lying and carried balls
void DrawToken(const std::shared_ptr<here>& sp);     // 10 <= t <= 20: drift, turning icon, halo
void DrawPowerUp(const std::shared_ptr<here>& sp);   // 20 <= t <= 50: drift, upright icon, halo

// ---- Motion: speed times gamespeed + 0.2, gravity and fall cap, resting
// kinds held, removal flag cleared, wrap across the screen's edges.
void MoveSphere(const std::shared_ptr<here>& sp, int& removeme);

// ---- Hits on baddies (carried and thrown balls): kill test, kill drop,
// shrink test, shrink, over the whole of `baddies`.
void StrikeBaddies(const std::shared_ptr<here>& sp, int& removeme);
// The kill's credit: combo x 25 to the carrier (whose hold is cleared) or thrower.
void CreditBallKill(const std::shared_ptr<here>& sp);

// ---- A living player's turn, first steps
void BestCombo(const std::shared_ptr<here>& sp, const std::shared_ptr<yer>& pla);   // Combo
void PickUpBall(const std::shared_ptr<here>& sp, const std::shared_ptr<yer>& pla);  // empty hands take a lying ball

// ---- End of the turn: a thrown ball's flight runs down; flagged once spent.
void AgeBall(const std::shared_ptr<here>& sp, int& removeme);

}  // namespace game
