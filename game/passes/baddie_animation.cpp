// The first stage of a baddie's turn: the animation counter raised and wrapped
// by kind, the Squid's life cycle (500 passes active, then resting until a
// one-in-61 draw wakes it to split off a mirrored copy or grow), and the
// squished Squisher held still on its flat frame.
#include "game/passes/baddie_steps.h"
#include "game/tables.h"
#include "platform/random.h"

namespace game {

namespace {

// Wraps show to 0 when it left 0..last, for one kind only.
void WrapShow(die& b, int kind, int last) {
  if ((b.show < 0 || b.show > last) && b.t == kind) b.show = 0;
}

// The Squid wakes to a clone facing the other way (at size 1, appended at the
// end of `baddies`) or to one size more. A boss-sized Squid still draws the
// choice but always clones. While `baddies` holds kMostBaddies records the
// draw is made the same and no clone comes (unchecked, clones grow the list
// about 1.75 times every 10 seconds on the game-over screen).
void WakeSquid(const std::shared_ptr<die>& bad) {
  die& b = *bad;
  b.squirly = 0;
  b.squirlytick = 0;
  int choice = platform::Rand(2, 5);
  if (!(b.size < 4.0f)) choice = 3;
  if (choice < 5 && baddies.Count() < kMostBaddies) {
    auto clone = std::make_shared<die>(b);  // every field, then the four that differ
    clone->d = -b.d;
    clone->size = 1.0f;
    clone->squirly = 0;
    clone->squirlytick = 0;
    platform::ListAddLast(baddies, clone);
  }
  if (choice == 5) b.size = float(double(b.size) + 1.0);
}

// Resting is renewed on every pass past 500: the speed rules at the end of each
// turn give sx its walking value again, so it must be zeroed before each move.
void SquidLife(const std::shared_ptr<die>& bad) {
  die& b = *bad;
  b.squirlytick += 1;
  if (b.squirlytick > 500) {
    b.squirly = 1;
    b.sx = 0.0f;
    b.shifted = 0.0f;
  }
  if (b.squirlytick > 560) {
    const int wake = platform::Rand(0, 60);
    if (wake == 1) WakeSquid(bad);
  }
}

}  // namespace

void AnimateBaddie(const std::shared_ptr<die>& bad) {
  die& b = *bad;
  b.show += 1;
  WrapShow(b, kCarrier, 15);
  if ((b.show < 0 || b.show > 11) && b.t == kSquid && b.squirly == 0) b.show = 0;
  if (b.squirly > 0 && b.t == kSquid) b.show = platform::Rand(12, 19);  // a resting frame
  if (b.t == kSquid) SquidLife(bad);
  WrapShow(b, kWyvern, 22);
  WrapShow(b, kSquisher, 13);
  WrapShow(b, kTed, 13);
  WrapShow(b, kBat, 27);
  if (b.t == kSquished) {
    b.sx = 0.0f;
    b.sy = 0.0f;
    b.show = kSquishedFrame;
  }
}

}  // namespace game
