// The baddie pass: each baddie animated, moved, drawn, given its speeds for the
// next pass and tested against the living players, then removed at the close
// of its turn when a touch squashed it or its squished fade has run out.
#include "framework/draw.h"
#include "game/passes/baddie_steps.h"
#include "game/passes/passes.h"
#include "game/tables.h"

namespace game {

namespace {

// Every living player in list order meets the baddie of the turn: the Squisher
// step first, then the contact box, whatever the first did to the player.
void PlayersContact(int& removeme) {
  for (const auto& each : players) {
    pla = each;
    if (pla->dead != 0) continue;
    SquisherTouch(bad, pla);
    BaddieTouch(bad, pla, removeme);
  }
}

// The platform contact of this pass is cleared for every baddie, kept or not.
void CloseBaddie(int removeme) {
  bad->floored = 0;
  bad->shifted = 0.0f;
  if (bad->hop > 60) removeme = 1;  // a squished Squisher has faded out
  if (removeme == 1) platform::ListRemove(baddies, bad);
}

}  // namespace

void BaddiePass() {
  fw::ResetDraw();
  // A Squid's clone is stepped later in this walk unless its parent was last.
  for (const auto& each : baddies) {
    bad = each;
    AnimateBaddie(bad);   // show by kind, Squid life cycle, squished hold
    MoveBaddie(*bad);     // speeds, gravity, screen wrap
    const BaddieLook look = BaddieDrawSetUp(*bad);
    DrawBaddie(*bad, look);
    CruiseBaddie(*bad);   // speeds for the next pass, fall cap
    int removeme = 0;
    PlayersContact(removeme);
    CloseBaddie(removeme);
  }
}

}  // namespace game
