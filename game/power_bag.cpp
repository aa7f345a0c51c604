// The power-up bag: thirty slots, three of each of the ten power kinds,
// shuffled with one draw per slot; picks run down from slot 29 and a refill
// deals slot 30 next. BallCol gives each power kind its halo colour.
#include <array>
#include <utility>

#include "framework/draw.h"
#include "game/makers.h"
#include "game/tables.h"
#include "platform/random.h"

namespace game {

int NewBag() {
  for (int r = 0; r < 3; ++r)
    for (int k = 1; k <= 10; ++k) BagOPower[10 * r + k] = k;
  BagO = 30;
  for (int i = 1; i <= 30; ++i) {
    const int j = platform::Rand(1, 30);
    std::swap(BagOPower[i], BagOPower[j]);
  }
  return 0;
}

int NewPick() {
  BagO -= 1;
  if (BagO <= 1 || BagO >= 30) NewBag();
  return BagOPower[BagO];
}

int BallCol(int kind) {
  static constexpr std::array<Rgb, 11> kHalo{{{0, 0, 0},
                                             {255, 80, 80},    // Fastforward
                                             {80, 255, 80},    // Slowdown
                                             {80, 80, 255},    // Shield
                                             {255, 125, 80},   // Extra Hops
                                             {80, 255, 80},    // Low Gravity
                                             {80, 125, 255},   // Balls
                                             {255, 80, 80},    // High Gravity
                                             {128, 80, 255},   // Shrinkage
                                             {255, 180, 255},  // extra life
                                             {255, 80, 80}}};  // Wings
  if (kind < 1 || kind > 10) return 0;
  const Rgb& c = kHalo[kind];
  fw::SetCol(c.r, c.g, c.b, 0.6f);
  return 0;
}

}  // namespace game
