// Files/249/NMERaw.png and NMEGlow.png: the baddies, facing right with their feet on row 56:
// Bat 0-6, Ted 10-16, Squisher 20-26 and 28 (flattened), Wyvern 30-35, Squid 40-49, the bonus
// carrier 80-87, and the spike 91 (its base on the cell's bottom row).
#include <cmath>

#include "art.h"
#include "groups.h"
#include "sheet.h"

namespace {

constexpr int kFeetRow = 56;
const Rgba kBat = Hex(0x9058F0), kTed = Hex(0xFF9A30), kSquisher = Hex(0x30E0C8), kWyvern = Hex(0xB8F040),
           kSquid = Hex(0xFF6F8F), kBonus = Hex(0xFFD840);

Rgba Rim(Rgba c) { return Dark(c, 0.2f); }

// Bat: a round furry body hanging from its little feet, big membrane wings beating over 7 frames.
void DrawBat(Canvas& cv, int f) {
  float ph = float(f) / 7.f * 2 * kPi;
  float up = std::cos(ph);  // 1 = wings raised
  float cx = 32, cy = 41 - 2 * up;
  Rgba c = kBat, rim = Rim(c), membrane = Dark(c, 0.7f);
  auto wing = [&](float side, Rgba tone) {
    float a = -0.55f * up + 0.15f;  // wing arm angle from horizontal, negative = raised
    float sx = cx + side * 6, sy = cy - 3;
    float wx = sx + side * 12 * std::cos(a), wy = sy + 12 * std::sin(a) - 4;
    float tx = wx + side * 11 * std::cos(a + 0.5f * up), ty = wy + 11 * std::sin(a + 0.6f) - 2 * up;
    float f1x = wx + side * 3, f1y = wy + 12;
    float f2x = sx + side * 5, f2y = sy + 11;
    std::vector<float> poly = {sx, sy, wx, wy, tx, ty, (tx + f1x) / 2 - side * 1.5f, (ty + f1y) / 2 - 2.5f,
                               f1x, f1y, (f1x + f2x) / 2, (f1y + f2y) / 2 - 3.0f, f2x, f2y};
    Part(cv, Polygon(poly), Linear(sx, sy, tone, tx, ty, Lit(tone, 0.35f)), rim);
    Fill(cv, Stroke({sx, sy, wx, wy, tx, ty}, 1.0f), Lit(c, 0.45f));
    Fill(cv, Stroke({wx, wy, f1x, f1y}, 0.7f), Lit(c, 0.25f));
  };
  wing(-1, Dark(membrane, 0.8f));
  // Feet: two small claws on the floor row.
  for (float fx : {29.f, 35.f}) Part(cv, Capsule(fx, cy + 7, fx + 0.5f, kFeetRow - 0.6f, 1.5f), Solid(Dark(c, 0.7f)), rim);
  // Ears, then the body.
  Part(cv, Polygon({cx - 7, cy - 5, cx - 6, cy - 16, cx - 1, cy - 7}), Solid(Dark(c, 0.85f)), rim);
  Part(cv, Polygon({cx + 1, cy - 7, cx + 7, cy - 16, cx + 7.5f, cy - 4}), Solid(c), rim);
  Part(cv, Ellipse(cx, cy, 9, 9.5f), Shaded(cx, cy, 9, c), rim);
  Fill(cv, Ellipse(cx + 1, cy + 4, 5, 4), Lit(c, 0.3f));  // belly
  wing(1, membrane);
  Eye(cv, cx + 1, cy - 2, 2.6f, 0.8f, 0.2f, Hex(0xFF2050));
  Eye(cv, cx + 6.5f, cy - 2.2f, 2.3f, 0.8f, 0.2f, Hex(0xFF2050));
  Fill(cv, Polygon({cx + 2, cy + 2.5f, cx + 3, cy + 5.5f, cx + 4, cy + 2.5f}), Hex(0xFFFFFF));  // fangs
  Fill(cv, Polygon({cx + 5, cy + 2.5f, cx + 6, cy + 5.0f, cx + 7, cy + 2.5f}), Hex(0xFFFFFF));
  FloorAt(cv, kFeetRow);
}

// Ted: a round bear on springy legs that hops on the spot. 10-12 crouch and push, 13 rising
// (stretched, arms up), 14 top, 15-16 falling (arms up, legs reaching down).
void DrawTed(Canvas& cv, int f) {
  static const float squash[7] = {0.78f, 0.9f, 1.12f, 1.18f, 1.0f, 1.06f, 0.95f};
  static const float legLen[7] = {4.5f, 7.0f, 11.f, 13.f, 9.5f, 11.f, 8.5f};
  static const float armUp[7] = {-0.2f, 0.f, 0.6f, 1.0f, 0.4f, 0.95f, 0.7f};
  Rgba c = kTed, rim = Rim(c);
  float sy = squash[f], sx = 1.f / std::sqrt(sy);
  float rx = 13 * sx, ry = 12.5f * sy;
  float bottom = kFeetRow + 1 - 3.0f - legLen[f];
  float cx = 31, cy = bottom - ry;
  // Legs: springs of zigzag strokes down to the floor, with round feet.
  for (int side = 0; side < 2; ++side) {
    float lx = cx - 5 + 10 * float(side);
    std::vector<float> zig = {lx, bottom - 2};
    int turns = 4;
    for (int i = 1; i <= turns; ++i)
      zig.insert(zig.end(), {lx + (i % 2 ? 2.5f : -2.5f), bottom - 2 + (legLen[f] + 2) * float(i) / float(turns)});
    Fill(cv, Stroke(zig, 1.6f), rim);
    Fill(cv, Stroke(zig, 0.9f), side ? Hex(0xE0E0E8) : Hex(0xA0A0B0));
    Part(cv, RoundBox(lx + 1.5f, kFeetRow + 1 - 2.4f, 4.2f, 2.4f, 2.2f), Solid(side ? Dark(c, 0.9f) : Dark(c, 0.65f)), rim);
  }
  // Arms: stubby, thrown up in the air while rising and falling.
  for (int side = 0; side < 2; ++side) {
    float ax = cx + (side ? 9 : -9) * sx, ay = cy + 2;
    float ang = (side ? -1.f : 1.f) * (0.5f + armUp[f] * 1.1f);
    float hx = ax + (side ? 1 : -1) * (7 - 2 * armUp[f]), hy = ay + 6 - armUp[f] * 24;
    (void)ang;
    Part(cv, Capsule(ax, ay, hx, hy, 2.6f), Solid(side ? c : Dark(c, 0.7f)), rim);
    Part(cv, Circle(hx, hy, 3.0f), Solid(side ? Lit(c, 0.3f) : Dark(c, 0.8f)), rim);
  }
  // Ears and body.
  Part(cv, Circle(cx - rx * 0.62f, cy - ry * 0.82f, 4.2f), Solid(Dark(c, 0.8f)), rim);
  Part(cv, Circle(cx + rx * 0.55f, cy - ry * 0.86f, 4.2f), Solid(c), rim);
  Fill(cv, Circle(cx + rx * 0.55f, cy - ry * 0.86f, 2.2f), Lit(c, 0.5f));
  Part(cv, Ellipse(cx, cy, rx, ry), Radial(cx - 4, cy - 5, rx * 1.7f, Lit(c, 0.45f), Hex(0xC04810)), rim);
  Fill(cv, Ellipse(cx + 3, cy + ry * 0.35f, rx * 0.55f, ry * 0.45f), Lit(c, 0.45f));  // muzzle and tummy
  Eye(cv, cx + 1.5f, cy - ry * 0.25f, 3.0f, 0.6f, f >= 5 ? -0.6f : 0.2f, Hex(0x201010));
  Eye(cv, cx + 8.5f, cy - ry * 0.25f, 2.7f, 0.6f, f >= 5 ? -0.6f : 0.2f, Hex(0x201010));
  Fill(cv, Ellipse(cx + 7, cy + ry * 0.12f, 2.2f, 1.6f), Hex(0x302020));  // nose
  if (f >= 5)
    Fill(cv, Ellipse(cx + 6, cy + ry * 0.42f, 2.4f, 2.0f), Hex(0x401010));  // "oh!" while falling
  else
    Fill(cv, Intersect(Ring(cx + 6, cy + ry * 0.2f, 3.5f, 1.3f), RoundBox(cx + 6, cy + ry * 0.2f + 3, 5, 2.5f, 0)), Hex(0x401010));
  FloorAt(cv, kFeetRow);
}

// Squisher: a heavy block-headed blob with a flat top (the spot to hop on), waddling on two feet.
void DrawSquisher(Canvas& cv, int f, bool flat) {
  Rgba c = kSquisher, rim = Rim(c);
  if (flat) {  // squashed flat: a wide pancake with dizzy eyes
    Part(cv, RoundBox(32, kFeetRow + 1 - 5, 25, 5, 4.5f), Linear(0, 47, Lit(c, 0.4f), 0, 57, Dark(c, 0.7f)), rim);
    for (float ex : {30.f, 40.f}) {
      Fill(cv, Capsule(ex - 2, 49, ex + 2, 53, 0.9f), Hex(0x102020));
      Fill(cv, Capsule(ex - 2, 53, ex + 2, 49, 0.9f), Hex(0x102020));
    }
    for (int i = 0; i < 3; ++i) Fill(cv, Star(20 + 12 * float(i), 42 - 3 * float(i % 2), 3.0f, 1.1f, 5), Hex(0xFFFFA0));  // dizzy stars
    FloorAt(cv, kFeetRow);
    return;
  }
  float ph = float(f) / 7.f * 2 * kPi;
  float bob = 1.5f * std::fabs(std::sin(ph)), tilt = 0.06f * std::sin(ph);
  for (int side = 0; side < 2; ++side) {
    float lift = 3.5f * std::fmax(0.f, std::sin(ph + (side ? 0 : kPi)));
    float fx = 25 + 13 * float(side) + 2 * std::cos(ph + (side ? 0 : kPi));
    Part(cv, Capsule(fx, 46 - bob, fx + 0.5f, kFeetRow + 1 - 3 - lift, 2.6f), Solid(Dark(c, side ? 0.75f : 0.55f)), rim);
    Part(cv, RoundBox(fx + 2, kFeetRow + 1 - 2.5f - lift, 5, 2.5f, 2.3f), Solid(Dark(c, side ? 0.9f : 0.6f)), rim);
  }
  float cx = 32, cy = 34 - bob;
  Shape body = RoundBox(cx, cy, 16, 14, 7, tilt);
  Part(cv, body, Linear(0, cy - 14, Lit(c, 0.4f), 0, cy + 14, Dark(c, 0.6f)), rim);
  Fill(cv, RoundBox(cx, cy - 11, 12.5f, 2.2f, 2.2f, tilt), Lit(c, 0.65f));  // the flat top, lit
  Fill(cv, RoundBox(cx + 2, cy + 6, 9, 3.5f, 3.5f, tilt), Hex(0x103830));   // grumpy mouth
  for (int i = 0; i < 4; ++i) Fill(cv, Polygon({cx - 5 + 4.5f * float(i), cy + 2.8f, cx - 3 + 4.5f * float(i), cy + 5.5f, cx - 1 + 4.5f * float(i), cy + 2.8f}), Hex(0xF0FFFF));
  Eye(cv, cx + 0.5f, cy - 3, 3.2f, 0.7f, 0.1f, Hex(0x102020));
  Eye(cv, cx + 9.5f, cy - 3, 3.0f, 0.7f, 0.1f, Hex(0x102020));
  Fill(cv, Capsule(cx - 3, cy - 8.5f, cx + 3.5f, cy - 6.5f, 1.1f), Hex(0x102020));  // frowning brows
  Fill(cv, Capsule(cx + 6.5f, cy - 6.5f, cx + 12.5f, cy - 8.0f, 1.1f), Hex(0x102020));
  FloorAt(cv, kFeetRow);
}

// Wyvern: a little dragon slithering along the floor, its body a travelling wave,
// horned head at the right, small wings beating on its back.
void DrawWyvern(Canvas& cv, int f) {
  Rgba c = kWyvern, rim = Rim(c);
  float ph = float(f) / 6.f * 2 * kPi;
  auto spineY = [&](float x) { return 47 - 4.5f * std::sin(ph + x * 0.19f) * (0.4f + 0.6f * (46 - x) / 40.f); };
  auto radius = [&](float x) { return 1.2f + 5.3f * std::pow(std::fmax(0.f, (x - 4) / 42.f), 0.8f); };
  // Far wing under the body.
  float flap = std::sin(ph);
  auto wingShape = [&](float bx, float by, float lift) {
    return Polygon({bx + 4, by, bx + 1, by - 15 - 7 * lift, bx - 13, by - 12 - 5 * lift, bx - 8, by - 7 - 2 * lift,
                    bx - 14, by - 4 - lift, bx - 6, by - 2, bx - 8, by + 1});
  };
  Part(cv, wingShape(30, spineY(30) - 4, -flap), Solid(Dark(c, 0.55f)), rim);
  // Body: overlapping discs from the tail tip to the neck, lit from above.
  for (float x = 4; x <= 46; x += 1.0f) {
    float y = spineY(x), r = radius(x);
    Fill(cv, Circle(x, y, r + 1.1f), rim);
  }
  for (float x = 4; x <= 46; x += 1.0f) {
    float y = spineY(x), r = radius(x);
    Fill(cv, Circle(x, y, r), Linear(0, y - r, Lit(c, 0.35f), 0, y + r, Dark(c, 0.6f)));
  }
  // Belly stripe and back spikes.
  for (float x = 12; x <= 44; x += 1.0f) Fill(cv, Circle(x, spineY(x) + radius(x) * 0.55f, radius(x) * 0.32f), Lit(c, 0.6f));
  for (float x = 10; x <= 40; x += 6) {
    float y = spineY(x) - radius(x);
    Part(cv, Polygon({x - 2.2f, y + 1.5f, x - 1, y - 3.5f, x + 2.2f, y + 1.5f}), Solid(Lit(c, 0.2f)), rim, 0.8f);
  }
  // Stubby legs touching the floor under the front of the body.
  for (float lx : {26.f, 40.f}) {
    float y = spineY(lx) + radius(lx) * 0.6f;
    Part(cv, Capsule(lx, y, lx + 1.5f, kFeetRow - 1.2f, 1.8f), Solid(Dark(c, 0.75f)), rim);
    Part(cv, RoundBox(lx + 2.5f, kFeetRow - 0.8f, 3, 1.8f, 1.6f), Solid(Dark(c, 0.75f)), rim);
  }
  // Neck and head.
  float hx = 51, hy = spineY(46) - 9;
  Part(cv, Capsule2(44, spineY(44), 5.5f, hx - 2, hy + 2, 4.5f), Solid(c), rim);
  Part(cv, Polygon({hx - 5, hy - 4, hx - 9, hy - 11, hx - 2, hy - 6}), Solid(Lit(c, 0.5f)), rim, 0.8f);  // horns
  Part(cv, Polygon({hx - 1, hy - 5, hx - 2, hy - 13, hx + 3, hy - 5}), Solid(Lit(c, 0.5f)), rim, 0.8f);
  Part(cv, Ellipse(hx, hy, 7, 5.5f), Shaded(hx, hy, 7, c), rim);
  Part(cv, RoundBox(hx + 7, hy + 1.5f, 5, 3, 2.6f), Solid(Lit(c, 0.15f)), rim);  // snout
  Fill(cv, Capsule(hx + 4, hy + 3.2f, hx + 11, hy + 3.2f, 0.6f), Hex(0x203010));
  Fill(cv, Circle(hx + 10, hy, 0.9f), Hex(0x203010));
  Eye(cv, hx + 2, hy - 1.5f, 2.4f, 0.8f, 0, Hex(0xE02020));
  // Near wing over the body.
  Part(cv, wingShape(34, spineY(34) - 4, flap), Linear(30, 20, Lit(c, 0.5f), 34, 44, Dark(c, 0.8f)), rim);
  Fill(cv, Stroke({38, spineY(34) - 4, 35, spineY(34) - 19 - 7 * flap, 21, spineY(34) - 16 - 5 * flap}, 0.8f), Lit(c, 0.6f));
  FloorAt(cv, kFeetRow);
}

// Squid: a pointed mantle over a crown of tentacles it walks on (40-45); at rest (46-49) it
// crouches and quivers with anger, so the random flicker between those frames reads as trembling.
void DrawSquid(Canvas& cv, int f) {
  Rgba c = kSquid, rim = Rim(c);
  bool rest = f >= 6;
  float ph = float(f) / 6.f * 2 * kPi;
  float q = rest ? float(f - 6) : 0;  // rest variant
  float shake = rest ? (q == 1 ? 0.8f : q == 3 ? -0.8f : 0.f) : 0;
  float cx = 31 + shake, crouch = rest ? 4 + 0.6f * float(int(q) % 2) : 1.5f * std::fabs(std::sin(ph));
  float top = 10 + crouch, baseY = 38 + crouch;
  // Tentacles: curling strokes from under the mantle to the floor.
  for (int i = 0; i < 5; ++i) {
    float t = float(i) / 4.f;
    float rootX = cx - 9 + 18 * t;
    float swing = rest ? 0.f : 3.5f * std::sin(ph + float(i) * 1.3f);
    float footX = cx - 14 + 28 * t + swing, curl = (i % 2 ? 1.f : -1.f) * (rest ? 3.5f : 2.f);
    float lift = rest ? 0 : 2.5f * std::fmax(0.f, std::sin(ph + float(i) * 1.3f));
    std::vector<float> pts;
    for (int s = 0; s <= 8; ++s) {
      float u = float(s) / 8.f;
      float x = rootX + (footX - rootX) * u + curl * std::sin(u * kPi) ;
      float y = baseY + (kFeetRow - 1.2f - lift - baseY) * u;
      pts.insert(pts.end(), {x, y});
    }
    pts.insert(pts.end(), {footX + curl * 1.2f, kFeetRow - 1.2f - lift});
    Rgba tone = (i % 2) ? Dark(c, 0.62f) : Dark(c, 0.85f);
    Fill(cv, Stroke(pts, 3.0f), rim);
    Fill(cv, Stroke(pts, 1.9f), tone);
    for (int s = 3; s <= 7; s += 2) Fill(cv, Circle(pts[size_t(2 * s)], pts[size_t(2 * s + 1)] + 1, 0.7f), Lit(c, 0.6f));
  }
  // Mantle: a rounded cone pointing up, tilted slightly back; fins at the top.
  std::vector<float> mantle = {cx - 12, baseY, cx - 11, baseY - 12, cx - 5, top + 4, cx, top, cx + 5, top + 4,
                               cx + 12, baseY - 10, cx + 12, baseY};
  Shape body = Grow(Polygon(mantle), 2.0f);
  Part(cv, Polygon({cx - 3, top + 6, cx - 13, top + 1, cx - 8, top + 12}), Solid(Dark(c, 0.8f)), rim);
  Part(cv, Polygon({cx + 3, top + 6, cx + 13, top + 1, cx + 8, top + 12}), Solid(c), rim);
  Part(cv, body, Linear(cx - 10, top, Lit(c, 0.45f), cx + 10, baseY, Dark(c, 0.65f)), rim);
  for (int i = 0; i < 3; ++i) Fill(cv, Circle(cx - 4 + 3.5f * float(i), top + 9 + 3 * float(i % 2), 1.2f), Lit(c, 0.5f));
  // Angry eyes: slanted brows over glowing eyes, brighter when resting.
  float ey = baseY - 8;
  Eye(cv, cx + 1, ey, 3.0f, 0.7f, 0.2f, rest ? Hex(0xFF1010) : Hex(0x200010));
  Eye(cv, cx + 8, ey, 2.8f, 0.7f, 0.2f, rest ? Hex(0xFF1010) : Hex(0x200010));
  Fill(cv, Capsule(cx - 2.5f, ey - 5.5f, cx + 4, ey - 3.2f, 1.1f), Hex(0x300010));
  Fill(cv, Capsule(cx + 5.5f, ey - 3.2f, cx + 11.5f, ey - 5.8f, 1.1f), Hex(0x300010));
  if (rest)  // puffs of steam
    for (int i = 0; i < 2; ++i) Fill(cv, Circle(cx - 6 + 14 * float(i) + q, top - 3 - 2 * float(int(q + float(i)) % 2), 1.6f), Hex(0xFFFFFF, 0.7f));
  FloorAt(cv, kFeetRow);
}

// The bonus carrier: a happy round fella bouncing along with a present held over his head.
void DrawBonus(Canvas& cv, int f) {
  Rgba c = kBonus, rim = Rim(c);
  float ph = float(f) / 8.f * 2 * kPi;
  float bob = 2.0f * std::fabs(std::sin(ph));
  float cx = 32, cy = 41 - bob;
  for (int side = 0; side < 2; ++side) {
    float s = std::sin(ph + (side ? 0 : kPi));
    float fx = cx - 4 + 8 * float(side) + 3.5f * s, lift = 3 * std::fmax(0.f, std::cos(ph + (side ? 0 : kPi)));
    Part(cv, Capsule(cx - 3 + 6 * float(side), cy + 6, fx, kFeetRow - 2 - lift, 2.0f), Solid(Dark(c, side ? 0.85f : 0.6f)), rim);
    Part(cv, RoundBox(fx + 1.5f, kFeetRow + 1 - 2.2f - lift, 3.6f, 2.2f, 2.0f), Solid(side ? Hex(0xE04040) : Hex(0xA02828)), rim);
  }
  // Present held up with both arms.
  float gx = cx + 1, gy = cy - 22 - bob * 0.5f;
  Part(cv, Stroke({cx - 9, cy - 2, cx - 12, cy - 10, gx - 7, gy + 5}, 1.9f), Solid(Hex(0xC08010)), rim);
  Part(cv, RoundBox(gx, gy, 8.5f, 6.5f, 1.5f), Linear(0, gy - 6, Hex(0xFF80C0), 0, gy + 6, Hex(0xC03070)), Hex(0x400020));
  Fill(cv, RoundBox(gx, gy, 1.6f, 6.5f, 0.5f), Hex(0xFFF0A0));
  Fill(cv, RoundBox(gx, gy, 8.5f, 1.5f, 0.5f), Hex(0xFFF0A0));
  Part(cv, Ellipse(gx - 3, gy - 8.5f, 3, 2.2f), Solid(Hex(0xFFF0A0)), Hex(0x605010), 0.8f);
  Part(cv, Ellipse(gx + 3, gy - 8.5f, 3, 2.2f), Solid(Hex(0xFFF0A0)), Hex(0x605010), 0.8f);
  // Round body.
  Part(cv, Circle(cx, cy, 11.5f), Radial(cx - 4, cy - 5, 19, Lit(c, 0.6f), Hex(0xE08010)), rim);
  Part(cv, Stroke({cx + 10, cy - 3, cx + 13, cy - 11, gx + 7, gy + 5}, 1.9f), Solid(Hex(0xF0B020)), rim);
  Eye(cv, cx + 1.5f, cy - 3, 2.6f, 0.4f, -0.3f, Hex(0x302000));
  Eye(cv, cx + 7.5f, cy - 3, 2.4f, 0.4f, -0.3f, Hex(0x302000));
  Fill(cv, Intersect(Circle(cx + 4.5f, cy + 1.5f, 5), RoundBox(cx + 4.5f, cy + 5, 6, 3.5f, 0)), Hex(0x602000));  // big grin
  Fill(cv, Ellipse(cx + 4.5f, cy + 5.2f, 2.4f, 1.2f), Hex(0xFF7070));
  Fill(cv, Circle(cx - 3, cy + 2.5f, 2.0f), Hex(0xFF9070, 0.7f));  // rosy cheeks
  Fill(cv, Circle(cx + 10.5f, cy + 2.5f, 1.6f), Hex(0xFF9070, 0.7f));
  for (int i = 0; i < 2; ++i) {  // sparkles around the present
    float a = ph + float(i) * kPi;
    float sx = gx + 12 * std::cos(a), sy = gy - 2 + 5 * std::sin(a);
    Fill(cv, Star(sx, sy, 4.0f, 1.4f, 4), Hex(0xFFFFE0));
  }
  FloorAt(cv, kFeetRow);
}

// The spike: a tall steel point between two short ones, standing on the cell's bottom row.
void DrawSpike(Canvas& cv) {
  Rgba steel = Hex(0xC8D8F0), rim = Hex(0x202838);
  auto spike = [&](float x, float w, float h, float shade) {
    float base = 64;
    Part(cv, Polygon({x - w, base, x, base - h, x + w, base}), Linear(x - w, 0, Lit(steel, 0.6f * shade), x + w, 0, Dark(steel, 0.5f * shade)), rim, 1.0f);
    Fill(cv, Capsule(x - 0.6f, base - h + 3, x - w * 0.45f, base - 2, 0.6f), Hex(0xFFFFFF, 0.8f));
  };
  spike(13, 9, 26, 0.8f);
  spike(51, 9, 26, 0.8f);
  spike(32, 12, 46, 1.0f);
  Fill(cv, RoundBox(32, 62, 31.5f, 2.2f, 1.2f), Hex(0x8090A8));
}

}  // namespace

void MakeBaddies(const Out& out) {
  Sheet s(640, 640, 64, 64);
  for (int k = 0; k < 7; ++k) s.Cell(k, [&](Canvas& c) { DrawBat(c, k); });
  for (int k = 0; k < 7; ++k) s.Cell(10 + k, [&](Canvas& c) { DrawTed(c, k); });
  for (int k = 0; k < 7; ++k) s.Cell(20 + k, [&](Canvas& c) { DrawSquisher(c, k, false); });
  s.Cell(28, [](Canvas& c) { DrawSquisher(c, 0, true); });
  for (int k = 0; k < 6; ++k) s.Cell(30 + k, [&](Canvas& c) { DrawWyvern(c, k); });
  for (int k = 0; k < 10; ++k) s.Cell(40 + k, [&](Canvas& c) { DrawSquid(c, k); });
  for (int k = 0; k < 8; ++k) s.Cell(80 + k, [&](Canvas& c) { DrawBonus(c, k); });
  s.Cell(91, [](Canvas& c) { DrawSpike(c); });
  WritePng(out, "249/NMERaw.png", s.img);
  WritePng(out, "249/NMEGlow.png", GlowTwin(s.img, 64, 64, 3.5f, 1.8f));
}
