// Small drawing idioms shared by the sprite groups: shading a colour, a part with a dark rim,
// cartoon eyes, and two-bone limb joints.
#pragma once

#include "canvas.h"

constexpr float kPi = 3.14159265f;

inline Rgba Lit(Rgba c, float t) { return Mix(c, Hex(0xFFFFFF), t); }
inline Rgba Dark(Rgba c, float k) { return Rgba{c.r * k, c.g * k, c.b * k, c.a}; }

// A part with a dark rim so overlapping parts stay apart, then its fill.
void Part(Canvas& cv, const Shape& s, const Paint& fill, Rgba rim, float rimWidth = 1.1f);
// A rounded body part lit from the top-left: light near (cx - r/3, cy - r/2), dark at the far edge.
Paint Shaded(float cx, float cy, float r, Rgba c);
// A cartoon eye: white ball of radius r, pupil looking along (lx, ly), and a glint.
void Eye(Canvas& cv, float x, float y, float r, float lx, float ly, Rgba pupil);
// Knee (or elbow) of a two-bone limb from a to b, bending toward side `bend` (+1 or -1).
void Joint(float ax, float ay, float bx, float by, float l1, float l2, float bend, float& jx, float& jy);

// Emblems used by icons, pick-ups and badges.
Shape Star(float cx, float cy, float outer, float inner, int points, float turn = 0);
Shape Heart(float cx, float cy, float size);  // about 2*size wide
Shape Bolt(float cx, float cy, float size);   // a lightning bolt about 2*size tall
Shape Arrow(float x0, float y0, float x1, float y1, float width, float head);  // tip at (x1, y1)
