// The steps of one baddie's turn in the baddie pass (game/passes/baddie_pass.cpp),
// in the order the turn runs them. Each acts on the baddie of the turn; the
// contact steps on the pair of that baddie and one living player.
#pragma once
#include <memory>

#include "game/records.h"

namespace game {

// Animation counter by kind, the Squid's rest, waking, split and growth, and
// the squished Squisher held on its frame. A Squid's clone joins `baddies`.
void AnimateBaddie(const std::shared_ptr<die>& bad);

// Speeds times gamespeed, this pass's gravity, then the four screen wraps.
void MoveBaddie(die& bad);

// What the draw set-up hands to the draw of the same turn.
struct BaddieLook {
  int offset = 0;    // 64 for a baddie facing left (drawn mirrored), else 0
  float fade = 1.0f; // alpha: (60 - hop) / 60, taken before a squished Squisher's hop rises
};

// Scale by size, mirrored when facing left; the fade; a squished Squisher's hop + 1.
BaddieLook BaddieDrawSetUp(die& bad);

// The baddie's frame from `gfx2` with its glow from `gfx2G`, white at the fade.
void DrawBaddie(const die& bad, const BaddieLook& look);

// Speeds for the next pass: cruise by kind and facing, level flight, Ted's hop,
// and the fall cap of this pass's gravity.
void CruiseBaddie(die& bad);

// A player landing on a full-size Squisher squishes it; any other touch of it hurts.
void SquisherTouch(const std::shared_ptr<die>& bad, const std::shared_ptr<yer>& pla);

// The contact box that grows with size: a harmful baddie hurts a player who
// carries no ball; a shrunk baddie is squashed (removeme set to 1).
void BaddieTouch(const std::shared_ptr<die>& bad, const std::shared_ptr<yer>& pla, int& removeme);

}  // namespace game
