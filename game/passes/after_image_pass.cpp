// The after-image pass: every after-image, newest first, rises a little faster
// each pass (one Rnd(0.1, 0.3) each), swells towards six times its size, fades,
// is drawn additively at a third of its strength centred on its point, and is
// dropped once faded out or risen above y -128. Runs after the particle pass.
#include "framework/draw.h"
#include "framework/tables.h"
#include "game/passes/passes.h"
#include "game/tables.h"
#include "platform/random.h"

namespace game {

namespace {

void StepBlur(ur& u) {
  const double speed = fw::gamespeed;
  u.y = float(double(u.y) - double(u.ys) / 2.0 * speed);
  const double rise = platform::Rnd(double(0.1f), double(0.3f));
  u.ys = float(double(u.ys) + rise * speed);
  u.s = float(double(u.s) + double(0.05f) * speed);
  u.alp = float(double(u.alp) - double(0.01f) * speed);
  if (u.s > 6.0f) u.s = 6.0f;
  fw::SetCol(float(u.r), float(u.g), float(u.b), float(double(u.alp) / 3.0));
  fw::SetSize(u.s);
  fw::drawimg(u.img, int(double(u.x) - 32.0 * double(u.s)), int(double(u.y) - 32.0 * double(u.s)), u.frm, 3);
}

}  // namespace

void UpdateBlurs() {
  fw::ResetDraw();
  fw::Blend(3);
  for (const auto& each : blurs) {
    bl = each;
    StepBlur(*bl);
    if (bl->y < -128.0f || bl->alp < 0) platform::ListRemove(blurs, bl);
  }
  fw::Blend(1);
  fw::ResetDraw();
}

}  // namespace game
