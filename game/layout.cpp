// Layout: the next level. Reseeds from the clock, moves the level counter on,
// drops in the white rows of one of 21 patterns on a 64 x 48 grid of the
// virtual screen, plays the level's jingle and sends the boss waves.
#include <array>
#include <span>

#include "framework/sound.h"
#include "framework/tables.h"
#include "game/makers.h"
#include "game/tables.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace game {

using fw::JScrh;
using fw::JScrw;
using platform::Rand;

namespace {

struct GridPoint {
  int c, r;  // grid column and base row; the row placed is r + 2
};

// Patterns 1..20 in placement order (pattern 0 is the wide start floor).
constexpr GridPoint p1[] = {{9, 9}, {9, 23}, {9, 39}, {54, 9}, {54, 23}, {54, 39}};
constexpr GridPoint p2[] = {{22, 23}, {41, 9}, {41, 39}};
constexpr GridPoint p3[] = {{32, 8}, {32, 23}, {32, 39}};
constexpr GridPoint p4[] = {{17, 8}, {17, 23}, {17, 39}, {32, 8}, {32, 39}, {46, 8}, {46, 23}, {46, 39}};
constexpr GridPoint p5[] = {{23, 9}, {23, 17}, {23, 25}, {23, 33}, {40, 13}, {40, 21}, {40, 29}, {40, 37}};
constexpr GridPoint p6[] = {{11, 9}, {20, 21}, {32, 9}, {43, 21}, {52, 9}};
constexpr GridPoint p7[] = {{9, 8}, {9, 16}, {9, 24}, {9, 32}, {27, 8}, {27, 16}, {27, 24}, {27, 32}};
constexpr GridPoint p8[] = {{17, 39}, {46, 39}};
constexpr GridPoint p9[] = {{36, 8}, {36, 16}, {36, 24}, {36, 32}, {54, 8}, {54, 16}, {54, 24}, {54, 32}};
constexpr GridPoint p10[] = {{17, 8}, {24, 24}, {46, 8}};
constexpr GridPoint p11[] = {{9, 8}, {9, 24}, {9, 38}, {54, 8}, {54, 24}, {54, 38}};
constexpr GridPoint p12[] = {{22, 8}, {22, 38}, {41, 24}};
constexpr GridPoint p13[] = {{32, 8}, {32, 24}, {32, 39}};
constexpr GridPoint p14[] = {{17, 8}, {17, 24}, {17, 39}, {32, 8}, {32, 39}, {46, 8}, {46, 24}, {46, 39}};
constexpr GridPoint p15[] = {{23, 14}, {23, 22}, {23, 30}, {23, 38}, {40, 10}, {40, 18}, {40, 26}, {40, 34}};
constexpr GridPoint p16[] = {{11, 38}, {20, 26}, {32, 38}, {43, 26}, {52, 38}};
constexpr GridPoint p17[] = {{9, 15}, {9, 23}, {9, 31}, {9, 39}, {27, 15}, {27, 23}, {27, 31}, {27, 39}};
constexpr GridPoint p18[] = {{17, 8}, {46, 8}};
constexpr GridPoint p19[] = {{36, 15}, {36, 23}, {36, 31}, {36, 39}, {54, 15}, {54, 23}, {54, 31}, {54, 39}};
constexpr GridPoint p20[] = {{17, 39}, {24, 23}, {46, 39}};

const std::array<std::span<const GridPoint>, 21> kPatterns{
    std::span<const GridPoint>{}, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10,
    p11, p12, p13, p14, p15, p16, p17, p18, p19, p20};

// Jingle by layme mod 5.
constexpr int kJingle[5] = {29, 25, 26, 27, 28};

void PlacePattern(int n) {
  if (n < 0 || n > 20) return;
  const int oy = -(JScrh + 128);
  if (n == 0) {
    AddPlat2(JScrw / 2, JScrh / 2, 16, oy);
    return;
  }
  // Grid cells are single-precision reals (22.5 and 18.75 on the wide screens);
  // the products are taken in single precision and truncated.
  const float colw = static_cast<float>(JScrw) / 64.0f;
  const float rowh = static_cast<float>(JScrh) / 48.0f;
  for (const GridPoint& g : kPatterns[n]) {
    const int w = Rand(2, 5);
    const int rowoff = Rand(2, 2);  // always 2, but the draw is made
    const int j = Rand(-2, 2);
    const float fy = rowh * static_cast<float>(g.r + rowoff);
    const float fx = colw * static_cast<float>(g.c + j);
    AddPlat2(static_cast<int>(fx), static_cast<int>(fy), w, oy);
  }
}

void BossWave(bool mixed) {
  const int count = Bosses;
  for (int i = 0; i < count; ++i) {
    int kind = kBat;
    if (mixed && Bosses > 2 && Rand(0, 3) == 1) kind = kTed;
    if (mixed && Bosses > 4 && Rand(0, 3) == 1) kind = kSquid;
    AddaBad(kind, 4);
  }
  Bosses += 1;
}

}  // namespace

int Layout() {
  fw::PlaySFX(15, 1, 1, 0);
  platform::SeedRnd(platform::MilliSecs());
  layme = (layme + 1) % 21;
  PlacePattern(layme);
  if (fw::GameFlags != 7) {
    fw::PlaySFX(kJingle[layme % 5], 1, 1, 0);
    if (layme % 5 == 0) BossWave(true);
  } else {
    BossWave(false);  // "Virariroza": a wave of Bats every level, no jingle
  }
  return 0;
}

}  // namespace game
