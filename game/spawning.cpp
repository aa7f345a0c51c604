// AddaBad: one new baddie, and the spawn pace that every call moves on (the
// countdown re-armed, the interval shortened, the kind ramp, the calm start).
// A call may chain extra spawns; their draws come between its own and its end.
// While the list is full (kMostBaddies) a spawn makes every draw and moves the
// pace on as ever, so the sequence stays the game's, but adds no baddie.
#include "framework/tables.h"
#include "game/makers.h"
#include "game/tables.h"
#include "platform/random.h"

namespace game {

using fw::JScrh;
using fw::JScrw;
using platform::Rand;

namespace {

// One spawn, steps 1 to 18 but the chained call: appends one baddie (none
// while the list is full; bad then keeps what it held) and returns whether
// the extra-spawn draw asks for another one.
bool SpawnOne(int kind, int size) {
  badtick = badtickto;
  badtickto -= badtickrelease;
  if (badtickto < 60) badtickto = 60;

  auto made = std::make_shared<die>();
  die& d = *made;
  d.x = static_cast<float>(Rand(64, JScrw - 64));
  d.y = -64;
  const int face = Rand(0, 1);
  d.d = face == 0 ? -1 : 1;
  d.sx = 0;
  d.sy = 0;
  d.t = Rand(1, badtype);  // drawn even when the caller names the kind
  d.size = static_cast<float>(size);
  const int grow = Rand(0, BadGrow);
  if (grow == 1 && size == 1 && TooEarly == 0) d.size = 2;
  if (kind > 0) d.t = kind;

  const int flags = fw::GameFlags;
  if (flags == 5 && d.t != kCarrier) d.t = kSquisher;             // "Squishability"
  if (flags == 9 && d.t == kSquisher) d.t = Rand(1, 2);           // "Squishless"
  if (flags == 10 && d.t != kCarrier) d.t = kSquid;               // "Zozovo Derev"
  if (d.t == kSquisher || d.t == kCarrier) d.size = 1;
  if (d.t == kWyvern || d.t == kCarrier) {  // enter from the side they face into
    d.y = static_cast<float>(Rand(64, JScrh - 64));
    d.x = -32;
    if (d.d == -1) d.x = static_cast<float>(JScrw + 32);
  }
  if (baddies.Count() < kMostBaddies) {
    bad = made;
    platform::ListAddLast(baddies, bad);
  }

  badtypetick -= 1;
  if (badtypetick == 0) {
    badtype += 1;
    badtypetick = badtickreset;
  }
  if (badtype > 5) badtype = 5;

  const int extra = Rand(1, 8);
  return extra == 1 && TooEarly == 0;
}

}  // namespace

int AddaBad(int kind, int size) {
  // The chained spawn runs in full before this call's last step. A chain only
  // happens while TooEarly is 0, when that last step changes nothing, so a
  // loop makes exactly the draws and spawns of the nested calls without
  // growing the stack.
  bool more = SpawnOne(kind, size);
  while (more) more = SpawnOne(0, 1);
  if (TooEarly > 0) TooEarly -= 1;
  return 0;
}

}  // namespace game
