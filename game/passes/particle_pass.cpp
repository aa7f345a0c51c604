// The particle pass: every piece of a burst, oldest first, drawn additively at
// its moved position with the look it had at the start of the pass, then faded,
// grown, given a spin, turned, and removed once faded out or 32 px off screen.
// One Rand(-4, 4) for each piece still without a spin. Runs after the ball pass.
#include "framework/draw.h"
#include "framework/tables.h"
#include "game/passes/passes.h"
#include "game/tables.h"
#include "platform/random.h"

namespace game {

namespace {

// Exactly red pieces (a hurt player's) fall and slow; the other colours fly straight.
bool Falls(const icle& p) { return p.r == 255 && p.g == 0 && p.b == 0; }

bool Finished(const icle& p) {
  return p.alp < 0 || p.x < -32.0f || double(p.x) > double(fw::JScrw + 32) || p.y < -32.0f ||
         double(p.y) > double(fw::JScrh + 32);
}

void StepParticle(icle& p) {
  const double speed = fw::gamespeed;
  fw::SetSize(p.s);
  fw::SetCol(float(p.r), float(p.g), float(p.b), p.alp);
  fw::SetRot(p.rot);
  p.x = float(double(p.x) + double(p.xs) * speed);
  p.y = float(double(p.y) + double(p.ys) * speed);
  if (Falls(p)) {
    p.ys = float(double(p.ys) + 0.5);
    p.xs = float(double(p.xs) * double(0.96f));
  }
  // At gamespeed 0.7 the fade is the float 0.01 exactly: 0.7f + 0.3f is 1.
  p.alp = float(double(p.alp) - double(0.01f) * (speed + double(0.3f)));
  p.s = float(double(p.s) + double(0.02f));
  if (p.s > 3.0f) p.s = 3.0f;
  if (p.rotgo == 0) p.rotgo = float(platform::Rand(-4, 4));  // 0 draws again next pass
  p.rot = float(double(p.rot) + double(p.rotgo) * 2.0);
  fw::drawimg(p.img, int(p.x), int(p.y), p.frm, 3);
}

}  // namespace

void UpdateParticles() {
  fw::ResetDraw();
  fw::Blend(3);
  for (const auto& each : particles) {
    part = each;
    StepParticle(*part);
    if (Finished(*part)) platform::ListRemove(particles, part);
  }
  fw::Blend(1);
}

}  // namespace game
