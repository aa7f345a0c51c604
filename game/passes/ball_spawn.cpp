// The ball spawn: every pass reseeds the shared generator from the clock and
// frametick and, while fewer than 2 per player + 2 balls were counted, gives a
// new ball one chance in eleven; a new ball lies somewhere on the screen.
#include <cstdint>

#include "framework/tables.h"
#include "game/makers.h"
#include "game/passes/passes.h"
#include "game/tables.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace game {

using platform::Rand;

bool BallChance() {
  // Sum and shift in 32 bits with wrap-around; the top bits are lost.
  const uint32_t sum = static_cast<uint32_t>(platform::MilliSecs()) +
                       static_cast<uint32_t>(run.frametick);
  platform::SeedRnd(static_cast<int>(sum << 3));
  if (run.ballcount >= playersN * 2 + 2) return false;
  return Rand(0, 10) == 1;
}

void NewBall() {
  sp = std::make_shared<here>();
  here& s = *sp;
  if (TooEarly == 0) {
    const int gate = Rand(0, 8);
    if (gate == 1) s.heavy = Rand(1, 1);  // a green ball; the draw always gives 1
  }
  s.x = Rand(60, fw::JScrw - 60);
  s.y = Rand(60, fw::JScrh - 60);
  if (fw::GameFlags == 8) s.y = Rand(60, fw::JScrh / 2);  // "Dedod-i-rezi": upper half
  s.t = kLyingBall;
  platform::ListAddLast(spheres, sp);
  blurme(sphereb, s.x, s.y + 8, 0, 255, 255, 255);
}

}  // namespace game
