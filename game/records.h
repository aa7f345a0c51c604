// The game's records: platform rows, players, baddies, spheres, particles and
// after-images. Plain data, every field 0 when made; reals are float and
// integers 32-bit, in the order the game declares them. Also the kind and
// frame numbers and colour tables that the records' values name.
#pragma once
#include <array>
#include <cstdint>

namespace game {

// ---- Platform rows (`platforms`)
constexpr int kTileSlots = 50;    // entries of hit/fall/oy/oys; tile n uses entry n + 25
constexpr int kTileBase = 25;
constexpr int kMaxHalfWidth = 24; // w never above this: tiles -24..24 use entries 1..49

// Entry of tile n, or -1 when n lies outside the tables (callers then do nothing).
constexpr int TileSlot(int n) {
  return (n + kTileBase >= 0 && n + kTileBase < kTileSlots) ? n + kTileBase : -1;
}

enum : int32_t { kColouredRow = 1, kWhiteRow = 3 };  // form.t

struct form {
  float x = 0;                            // left edge of tile 0; tile n at x + 64n
  float y = 0;                            // surface of the row; tile n's at y + oy[n+25]
  int32_t w = 0;                          // half-width: tiles -w..w
  float spd = 0;                          // leftward drift, x -= spd/2 * gamespeed a frame
  float yspd = 0;                         // sinking speed, used only in "Dedod-i-rezi"
  int32_t t = 0;                          // kColouredRow or kWhiteRow
  int32_t r = 0, g = 0, b = 0;            // tile colour of a coloured row; 255 on white rows
  std::array<int32_t, kTileSlots> hit{};  // painter (player number 1..4) per tile, 0 unpainted
  std::array<int32_t, kTileSlots> fall{}; // cleared by the makers, read by nothing
  std::array<float, kTileSlots> oy{};     // tile offset from y: < 0 while dropping in
  std::array<float, kTileSlots> oys{};    // falling speed of a tile of a complete row
  int32_t clip = 0;                       // -1 dropping in, 0 at rest, 1 complete (falls away)
  int32_t spawned = 0;                    // 1 once the row made its successor (white rows: 1)
};

// Colours of coloured rows, by the draw Rand(1, 10) (entry 0 unused).
struct Rgb {
  int32_t r, g, b;
};
constexpr std::array<Rgb, 11> kPlatColours{{{0, 0, 0},
                                            {255, 30, 30},
                                            {255, 180, 30},
                                            {255, 255, 30},
                                            {150, 255, 30},
                                            {30, 255, 30},
                                            {30, 255, 180},
                                            {30, 255, 255},
                                            {30, 180, 255},
                                            {180, 30, 255},
                                            {255, 30, 255}}};
// Colour of a white tile painted by player 1..4 (entry 0: unpainted white).
constexpr std::array<Rgb, 5> kPaintColours{
    {{255, 255, 255}, {80, 150, 255}, {255, 80, 80}, {255, 80, 255}, {80, 255, 80}}};

// Sprite frames of the tile sheet `gfx` / `gfxG`.
constexpr int kColouredTileFrame = 90;
constexpr int kWhiteTileFrame = 92;

// ---- Players (`players`)
struct yer {
  int32_t Combo = 0;      // best hit chain of a ball this player carried or threw
  int32_t Floors = 0;     // white tiles painted
  int32_t Kills = 0;      // tokens collected
  int32_t BallThrow = 0;  // balls thrown
  int32_t BallHit = 0;    // baddies killed or shrunk by this player's ball
  int32_t Squished = 0;   // baddies squashed
  int32_t Picks = 0;      // power-ups collected
  float x = 0, y = 0;     // top-left of the 64x64 sprite
  float sx = 0, sy = 0;   // speed, px a frame times the step factor; sy < 0 rises
  int32_t show = 0;       // animation counter 0..15; sprite frame show/2 + 10(cont-1)
  int32_t jump = 0;       // unused, stays 0
  int32_t floored = 0;    // 1 when a tile held the player this frame
  int32_t mudown = 0;     // jump latch: 1 until up and button 2 are released
  int32_t laddered = 0;   // never set
  int32_t spd = 0;        // run-speed cap, 12 from the first player pass
  float shifted = 0;      // carry speed of the row stood on this frame
  int32_t t = 0;          // unused, stays 0
  int32_t d = 0;          // facing: -1 left, 1 right, 0 not yet (acts as right)
  int32_t shield = 0;     // unused, stays 0
  float shieldtick = 0;   // shield time; hurt only while <= 0
  int32_t hop = 0;        // unused, stays 0
  float hoptick = 0;      // air-hop budget; a hop costs 30
  float jumptick = 0;     // big-jump time; nothing raises it
  float wingtick = 0;     // frames of wings left
  int32_t cont = 0;       // player number 1..4: controls, colour, painter, MyBest slot
  int32_t size = 0;       // unused, stays 0
  int32_t dead = 0;       // 0 in play; 2 on dying, 1 from the next player pass
  int32_t r = 0, g = 0, b = 0;  // colour of pop-ups and painted-tile after-images
  int32_t hold = 0;       // 1 while carrying a ball
  int32_t score = 0;      // points
};

// Colours of players 1..4 (entry 0 unused).
constexpr std::array<Rgb, 5> kPlayerColours{
    {{0, 0, 0}, {80, 180, 255}, {255, 80, 80}, {255, 80, 255}, {80, 255, 80}}};

// ---- Baddies (`baddies`)
enum : int32_t {  // die.t
  kBat = 1,
  kTed = 2,
  kSquisher = 3,
  kWyvern = 4,
  kSquid = 5,
  kCarrier = 9,    // bonus carrier: drops a power-up
  kSquished = 31,  // a flattened Squisher, fading
};

struct die {
  float x = 0, y = 0;        // top-left of the 64x64 cell; the base line is y + 64
  float sx = 0, sy = 0;      // speed, px a frame times gamespeed
  int32_t show = 0;          // animation counter
  int32_t jump = 0;          // no behaviour
  int32_t floored = 0;       // 1 when a tile held it this frame
  int32_t mudown = 0;        // no behaviour
  int32_t laddered = 0;      // no behaviour
  int32_t spd = 0;           // no behaviour
  float shifted = 0;         // carry speed of the tiles stood on this frame
  int32_t t = 0;             // kind: kBat .. kSquished
  int32_t d = 0;             // facing -1 / +1
  int32_t shield = 0;        // no behaviour
  int32_t shieldtick = 0;    // no behaviour (an integer, unlike the player's)
  int32_t hop = 0;           // fade counter of a squished Squisher
  int32_t hoptick = 0;       // no behaviour (an integer, unlike the player's)
  int32_t cont = 0;          // no behaviour
  int32_t squirly = 0;       // Squid resting flag
  int32_t squirlytick = 0;   // Squid frames since spawn, split or waking
  float size = 0;            // 1 normal, 2 grown, 4 boss, 0.5 shrunk
};

// Frames of the baddie sheet `gfx2` / `gfx2G`.
constexpr int kSquishedFrame = 28;
constexpr int FirstBaddieFrame(int kind) { return (kind - 1) * 10; }
constexpr int kBaddieFrames = 100;  // cells of the sheet; frames beyond it draw nothing

// ---- Spheres (`spheres`)
enum : int32_t {  // here.t below 10
  kLyingBall = 1,
  kCarriedBall = 2,
  kThrownBall = 3,
};
constexpr int32_t kTokenBase = 10;  // token: 10 + baddie kind (11..19)
constexpr int32_t kPowerBase = 20;  // power-up: 20 + power kind (21..30)

enum : int {  // power kinds 1..10
  kFastforward = 1,
  kSlowdown,
  kShield,
  kExtraHops,
  kLowGravity,
  kBalls,
  kHighGravity,
  kShrinkage,
  kExtraLife,
  kWings,
};

struct here {
  int32_t x = 0, y = 0;   // centre, integer pixels
  int32_t combo = 0;      // hit chain since the last throw
  float xs = 0, ys = 0;   // speed; ys < 0 rises
  int32_t t = 0;          // kLyingBall.., token 10 + kind, power-up 20 + kind
  int32_t rot = 0;        // token rotation, degrees
  int32_t r = 0, g = 0, b = 0;  // unused, stay 0
  int32_t hold = 0;       // carrier's player number while t is kCarriedBall
  int32_t thrown = 0;     // last thrower's player number
  float life = 0;         // frames of flight left of a thrown ball
  int32_t pulse = 0;      // halo phase 0..80
  int32_t heavy = 0;      // 0 plain ball, 1 green ball
  int32_t heavy2 = 0;     // charge 0..90 of a chargeable ball
};

// ---- Particles (`particles`) and after-images (`blurs`)
struct icle {
  float x = 0, y = 0;     // top-left where the piece is drawn
  float xs = 0, ys = 0;   // speed, times gamespeed
  float alp = 0;          // alpha; ends below 0
  float s = 0;            // scale, at most 3
  int32_t img = 0;        // image handle (`spherebits`)
  int32_t frm = 0;        // frame of img
  int32_t r = 0, g = 0, b = 0;  // colour; exactly (255, 0, 0) also falls
  float rot = 0;          // rotation, degrees
  float rotgo = 0;        // spin, rot += 2 * rotgo a frame; 0 = not drawn yet
};

struct ur {
  int32_t img = 0;        // image handle
  int32_t frm = 0;        // frame of img
  int32_t t = 0;          // unused, stays 0
  float x = 0, y = 0;     // centre of the drawn 64x64 cell; y rises
  int32_t r = 0, g = 0, b = 0;  // colour 0..255
  float ang = 0;          // unused, stays 0
  float s = 0;            // scale 1..6
  float alp = 0;          // strength; drawn at alp / 3
  float ys = 0;           // rise speed
};

}  // namespace game
