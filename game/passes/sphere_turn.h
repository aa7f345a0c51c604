// The steps of a living player's turn with a sphere in the ball pass that come
// after the best-combo update and the lying-ball pick-up, in the order the
// ball pass calls them for each pair (sphere `sp`, living player `pla`):
//   BallStrike, TokenPickup, CarryBall, QuickThrow, ChargeBall, ChargedThrow.
// `removeme` is the ball pass's removal flag of the sphere: set, never read.
#pragma once
#include <memory>

#include "game/records.h"

namespace game {

// Dodge Ball: a thrown ball below 100 life within 32 of the player's centre
// bursts, hurts the player (HurtPlayer) and is flagged.
void BallStrike(const std::shared_ptr<here>& sp, const std::shared_ptr<yer>& pla, int& removeme);
// A resting token or power-up within 48 of the player's centre is collected:
// flagged, 100 points, counted, heard, its effect, the pick-up burst.
void TokenPickup(const std::shared_ptr<here>& sp, const std::shared_ptr<yer>& pla, int& removeme);
// A carried ball rides beside its carrier, 24 px up and to the back.
void CarryBall(const std::shared_ptr<here>& sp, const std::shared_ptr<yer>& pla);
// A carried plain or green ball is thrown while the first button is held.
void QuickThrow(const std::shared_ptr<here>& sp, const std::shared_ptr<yer>& pla);
// A carried red ball gains a point of charge a frame (up to 90) while the button is held.
void ChargeBall(const std::shared_ptr<here>& sp, const std::shared_ptr<yer>& pla);
// A charged red ball is thrown once the button is up, harder for more charge.
void ChargedThrow(const std::shared_ptr<here>& sp, const std::shared_ptr<yer>& pla);

// Flight life of a ball thrown with this charge (0 for every ball but a
// charged red one): 240 less the charge, and 120 less again in Dodge Ball.
int ThrowLife(int charge);

}  // namespace game
