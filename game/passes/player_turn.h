// The steps of a living player's turn in the player pass, in the order
// PlayerPass runs them for each player `p` (the pass's `pla`):
//   PlayerFrameStart, MovePlayer, WrapPlayer, SpikeRow, DrawPlayer,
//   PlayerRings, JumpControl, RunControl, SpeedLimits, EndPlayerTurn.
#pragma once
#include <memory>

#include "game/records.h"

namespace game {

// `dead` 2 becomes 1; true when the player is in play (`dead` 0) and the turn
// goes on. Else the turn ends here: not moved, drawn, steered nor paid.
bool PlayerInPlay(yer& p);
// Run-speed cap 12, a clean drawing state, the airborne frame while sy is not 0.
void PlayerFrameStart(yer& p);
// Speeds and one pass of gravity, in units of run.playerstep.
void MovePlayer(yer& p);
// Off one edge, in at the other: sideways always, up and down except in
// "Dedod-i-rezi", whose bottom is the spike row.
void WrapPlayer(yer& p);
// "Dedod-i-rezi": a player sunk into the spike row is hurt (HurtPlayer: a life,
// or death with its two red bursts) and lifted by one screen height.
void SpikeRow(const std::shared_ptr<yer>& p);
// Facing, the wings (their time runs down here) under the glowing body.
void DrawPlayer(yer& p);
// The shield ring (the shield runs down here) and the air-hop ring.
void PlayerRings(yer& p);
// One jump per press of up or "Jump": from a tile, an air hop or a wing jump.
void JumpControl(yer& p);
// Left and right: speed, facing and the walk counter; friction when released.
void RunControl(yer& p);
// The run-speed cap on sx, the fall cap on sy, the standing frame.
void SpeedLimits(yer& p);
// Landing flags cleared; this pass's bonus chunk added to the score.
void EndPlayerTurn(yer& p);

}  // namespace game
