// Files/249/PlatRaw.png and PlatGlow.png: the four players' run cycles (frames 0-7, 10-17, 20-27,
// 30-37), the wing flap (40-47) and the two platform tiles (90, 92). Players face right with their
// feet on row 56 and carry their own colours; tiles are grey art whose top surface is row 8.
#include <cmath>

#include "art.h"
#include "groups.h"
#include "sheet.h"

namespace {

constexpr int kFeetRow = 56;

struct Look {
  Rgba c;   // the player's colour
  int hat;  // 0 antenna, 1 crest, 2 long ears, 3 cap
};
const Look kLooks[4] = {{Hex(0x50B4FF), 0}, {Hex(0xFF5050), 1}, {Hex(0xFF50FF), 2}, {Hex(0x50FF50), 3}};

struct Pose {
  float bob;           // body raise, pixels
  float footX[2];      // ankle x of the far and near leg
  float footLift[2];   // ankle raise above the floor
  float handX[2], handY[2];
  float lean;          // head and torso shift forward
};

// Frame k of the run: the near leg leads at k = 2 (the widest stride, also the airborne pose).
Pose RunPose(int k) {
  Pose p{};
  float ph = float(k) / 8.f * 2 * kPi;
  for (int leg = 0; leg < 2; ++leg) {
    float q = ph + (leg == 0 ? kPi : 0.f);
    p.footX[leg] = 31 + 9.5f * std::sin(q);
    p.footLift[leg] = 6.5f * std::fmax(0.f, std::cos(q));
    p.handX[leg] = 32 - 8.0f * std::sin(q);
    p.handY[leg] = 41 - 2.5f * std::fabs(std::sin(q)) - (std::sin(q) < 0 ? 3.0f : 0.f);
  }
  p.bob = 1.2f * std::fabs(std::cos(ph));
  p.lean = 1.0f;
  if (k == 0) {  // also the standing frame: both feet down, arms relaxed
    p.footX[0] = 28, p.footX[1] = 35, p.footLift[0] = p.footLift[1] = 0;
    p.handX[0] = 26.5f, p.handX[1] = 36.5f, p.handY[0] = p.handY[1] = 42;
    p.bob = 0, p.lean = 0;
  }
  return p;
}

void DrawHat(Canvas& cv, const Look& lk, float hx, float hy, float sway, Rgba rim) {
  Rgba c = lk.c;
  switch (lk.hat) {
    case 0:  // antenna with a glowing bulb
      Part(cv, Capsule(hx - 2, hy - 9, hx - 5 - sway, hy - 15, 1.1f), Solid(Lit(c, 0.3f)), rim);
      Part(cv, Circle(hx - 5 - sway, hy - 16.0f, 2.9f), Radial(hx - 6 - sway, hy - 17, 3.5f, Hex(0xFFFFFF), Lit(c, 0.4f)), rim);
      break;
    case 1:  // swept-back crest of three spikes
      for (int i = 0; i < 3; ++i) {
        float bx = hx - 6 + 4.5f * float(i), by = hy - 8 + 0.5f * float(i);
        float tx = bx - 6.5f + float(i), ty = by - 9 + 2.0f * float(i) - sway * 0.5f;
        Part(cv, Grow(Polygon({bx - 3, by + 2, bx + 3, by + 1, tx, ty}), 0.6f), Linear(tx, ty, Lit(c, 0.6f), bx, by, c), rim);
      }
      break;
    case 2:  // long ears that sway with the run
      Part(cv, Capsule2(hx - 5, hy - 6, 2.8f, hx - 11 - sway, hy - 16, 2.0f), Solid(Dark(c, 0.7f)), rim);
      Part(cv, Capsule2(hx - 1, hy - 8, 3.0f, hx - 5 - sway, hy - 18, 2.2f), Linear(hx, hy - 18, Lit(c, 0.5f), hx, hy - 8, c), rim);
      Fill(cv, Capsule(hx - 1.6f, hy - 11, hx - 4.2f - sway * 0.8f, hy - 16.5f, 0.9f), Lit(c, 0.75f));
      break;
    case 3:  // cap with a forward brim
      Part(cv, Intersect(Circle(hx, hy, 11.2f), RoundBox(hx, hy - 8, 13, 5.5f, 1)), Linear(hx, hy - 12, Lit(c, 0.55f), hx, hy - 3, Dark(c, 0.8f)), rim);
      Part(cv, Capsule(hx + 3, hy - 3.6f, hx + 13.5f, hy - 2.4f, 1.6f), Solid(Lit(c, 0.25f)), rim);
      break;
  }
}

void DrawPlayer(Canvas& cv, const Look& lk, const Pose& p) {
  Rgba c = lk.c, rim = Dark(c, 0.22f), far = Dark(c, 0.6f);
  float lean = p.lean, hipX = 31 + lean * 0.3f, hipY = 44 - p.bob;
  float headX = 32.5f + lean, headY = 20.5f - p.bob;
  auto leg = [&](int i, Rgba col, Rgba shoe) {
    float ay = kFeetRow + 1 - 2.8f - p.footLift[i], ax = p.footX[i];
    float kx, ky;
    Joint(hipX, hipY, ax, ay, 5.8f, 5.8f, 1, kx, ky);
    Part(cv, Stroke({hipX, hipY, kx, ky, ax, ay}, 2.6f), Solid(col), rim);
    Part(cv, RoundBox(ax + 2.0f, kFeetRow + 1 - 2.4f - p.footLift[i], 4.6f, 2.4f, 2.2f), Solid(shoe), rim);
  };
  auto arm = [&](int i, Rgba col) {
    float sx = 31 + lean * 0.6f, sy = 33.5f - p.bob, ex, ey, hx = p.handX[i], hy = p.handY[i] - p.bob;
    Joint(sx, sy, hx, hy, 5.2f, 5.2f, -1, ex, ey);
    Part(cv, Stroke({sx, sy, ex, ey, hx, hy}, 2.0f), Solid(col), rim);
    Part(cv, Circle(hx, hy, 2.6f), Solid(Lit(col, 0.35f)), rim);
  };
  leg(0, far, Hex(0x30364A));
  arm(0, far);
  // Torso: a rounded body, lit from above, with a glowing chest light.
  Part(cv, RoundBox(31 + lean * 0.5f, 37.5f - p.bob, 8.2f, 7.8f, 4.6f),
       Linear(0, 30 - p.bob, Lit(c, 0.35f), 0, 45 - p.bob, Dark(c, 0.7f)), rim);
  Fill(cv, Circle(34.5f + lean * 0.5f, 37 - p.bob, 2.3f), Hex(0xFFFFFF));
  leg(1, Lit(c, 0.05f), Hex(0x566080));
  // Head: a big round helmet with a dark visor and a bright eye slit.
  float sway = lean * 1.5f + p.bob;
  if (lk.hat == 2 || lk.hat == 0) DrawHat(cv, lk, headX, headY, sway, rim);
  Part(cv, Circle(headX, headY, 10.5f), Radial(headX - 3, headY - 4, 14, Lit(c, 0.55f), Dark(c, 0.8f)), rim);
  if (lk.hat == 1 || lk.hat == 3) DrawHat(cv, lk, headX, headY, sway, rim);
  Fill(cv, RoundBox(headX + 4.4f, headY + 1.0f, 6.6f, 4.6f, 4.0f), Hex(0x141A2C));
  Fill(cv, Capsule(headX + 3.0f, headY + 0.4f, headX + 7.8f, headY + 0.4f, 1.6f), Lit(c, 0.8f));
  FillAdd(cv, Circle(headX + 7.8f, headY + 0.4f, 1.3f), Hex(0xFFFFFF));
  Fill(cv, Intersect(Ring(headX, headY, 8.3f, 1.7f), Circle(headX - 6, headY - 7, 7)), WithAlpha(Hex(0xFFFFFF), 0.75f));
  arm(1, Lit(c, 0.1f));
  FloorAt(cv, kFeetRow);
}

// Frame f of the wing flap, rooted at the player's back: a feathered pair sweeping from
// raised (f = 0) to lowered (f = 4) and back. The feathers trail from the wing's arm toward the back.
void DrawWings(Canvas& cv, int f) {
  float ph = float(f) / 8.f * 2 * kPi;
  auto wing = [&](float rootX, float rootY, float lag, Rgba tone, Rgba edge) {
    float th = kPi + 0.95f * std::cos(ph - lag) + 0.1f;  // arm direction: up-back (f = 0) .. down-back (f = 4)
    float ax = std::cos(th), ay = std::sin(th);
    for (int i = 5; i >= 0; --i) {
      float t = 1.0f - 0.17f * float(i), len = 17.5f - 1.3f * float(i);
      float sx = rootX + ax * 13 * t, sy = rootY + ay * 13 * t;
      float toBack = kPi - th, spread = std::copysign(std::fmax(std::fabs(toBack), 1.0f), toBack);
      float fa = th + spread * (0.3f + 0.2f * float(i));  // trailing toward the back
      float tx = sx + std::cos(fa) * len, ty = sy + std::sin(fa) * len;
      Shape feather = Capsule2(sx, sy, 2.6f, tx, ty, 1.4f);
      Fill(cv, Grow(feather, 0.9f), edge);
      Fill(cv, feather, Linear(sx, sy, tone, tx, ty, Hex(0xFFFFFF)));
    }
    Shape arm = Capsule2(rootX, rootY, 3.2f, rootX + ax * 13, rootY + ay * 13, 1.6f);
    Fill(cv, Grow(arm, 0.9f), edge);
    Fill(cv, arm, Linear(rootX, rootY, tone, rootX + ax * 14, rootY + ay * 14, Hex(0xFFFFFF)));
  };
  wing(30, 32, 0.5f, Hex(0x8CA8D0), Hex(0x283450));
  wing(26, 34, 0.f, Hex(0xC8DEFF), Hex(0x34466A));
  FloorAt(cv, kFeetRow);
}

// A tile: a slab whose top surface is row 8, 18 rows thick, grey art tinted by the game.
// `white`: the paintable panel of a white platform; else the plain strip of a coloured one.
void DrawTile(Canvas& cv, bool white) {
  const float top = 8, bottom = 26;
  Shape slab = RoundBox(32, (top + bottom) / 2, 32, (bottom - top) / 2, 3.0f);
  Fill(cv, slab, Linear(0, top, Hex(0xF4F4F4), 0, bottom, Hex(0x9A9A9A)));
  Fill(cv, Outline(Grow(slab, -1.2f), 1.6f), Hex(0xFFFFFF, 0.55f));
  Fill(cv, Capsule(3, top + 1.6f, 61, top + 1.6f, 0.9f), Hex(0xFFFFFF));  // bright top edge
  if (white) {
    Fill(cv, RoundBox(32, 17.5f, 24, 5, 2.5f), Hex(0xD0D0D0));
    Fill(cv, Outline(RoundBox(32, 17.5f, 24, 5, 2.5f), 1.2f), Hex(0xFFFFFF));
    for (int i = 0; i < 3; ++i) Fill(cv, Circle(20 + 12 * float(i), 17.5f, 1.8f), Hex(0xFFFFFF));
  } else {
    for (int i = 0; i < 4; ++i) {
      float x = 8 + 16 * float(i);
      Fill(cv, Polygon({x - 4, 22, x + 2, 13, x + 7, 13, x + 1, 22}), Hex(0xC4C4C4));
    }
  }
}

}  // namespace

void MakePlayers(const Out& out) {
  Sheet s(640, 640, 64, 64);
  for (int pl = 0; pl < 4; ++pl)
    for (int k = 0; k < 8; ++k) s.Cell(pl * 10 + k, [&](Canvas& c) { DrawPlayer(c, kLooks[pl], RunPose(k)); });
  for (int k = 0; k < 8; ++k) s.Cell(40 + k, [&](Canvas& c) { DrawWings(c, k); });
  s.Cell(90, [](Canvas& c) { DrawTile(c, false); });
  s.Cell(92, [](Canvas& c) { DrawTile(c, true); });
  WritePng(out, "249/PlatRaw.png", s.img);
  WritePng(out, "249/PlatGlow.png", GlowTwin(s.img, 64, 64, 3.5f, 1.8f));
}
