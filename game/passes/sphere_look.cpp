// How the ball pass draws a sphere, where the previous pass left it: a ball at
// three-quarter size (green, red or fading by its state), the level-0 hints
// beside lying and carried balls, and tokens and power-ups as glowing icons
// under a pulsing halo, nudged back from the top and side edges.
#include <string>

#include "framework/draw.h"
#include "framework/fonts.h"
#include "framework/tables.h"
#include "game/makers.h"
#include "game/passes/sphere_steps.h"
#include "game/tables.h"
#include "platform/graphics.h"
#include "platform/text.h"

namespace game {

namespace {

// One pixel a pass back from the top, left and right edges; the bottom edge is
// not guarded. Each test sees what the one before left.
void EdgeDrift(here& s) {
  if (s.y < 64) s.y += 1;
  if (s.x < 64) s.x += 1;
  if (s.x > fw::JScrw - 64) s.x -= 1;
  if (s.y < 0) s.y = 0;
}

// The halo shrinks over a cycle of 81 passes and jumps back to full size.
template <class HaloColour>
void PulseAndHalo(here& s, HaloColour colour) {
  s.pulse += 1;
  if (s.pulse > 80) s.pulse = 0;
  const int h = s.pulse / 2;
  const float c = float(platform::Cos(h) * double(1.2f));
  fw::SetSize(c);
  fw::SetRot(0);
  colour();
  fw::drawimg(sphereb, int(double(s.x) - 32.0 * double(c)), int(double(s.y) - 32.0 * double(c)), 0, 3);
}

void Caption(const here& s, const std::string& text) {
  fw::UseFont(2, 3);
  fw::Text(s.x + 24, s.y - 42, text, 1, 1);
}

}  // namespace

bool BallInPlay(const here& s) {
  return s.t == kLyingBall || s.t == kCarriedBall || s.t == kThrownBall;
}

void DrawBall(const std::shared_ptr<here>& sp) {
  here& s = *sp;
  // The base look: every ball starts again from white at 0.9, whatever the
  // ball before it left.
  fw::SetSize(0.75f);
  fw::SetCol(255, 255, 255, 0.9f);
  int u = sphere;
  if (s.heavy == 2) {  // a chargeable ball reddens to orange as it charges
    fw::SetCol(255, float(2 * s.heavy2), 0, 1);
    u = sphere;
  }
  if (s.heavy == 1) {  // a green ball never rises by its own speed
    fw::SetCol(0, 180, 0, 1);
    u = sphere;
    if (s.ys < 0) s.ys = 0;
  }
  if (s.life > 0 && s.life < 60) platform::SetAlpha(float(double(s.life) / 60.0));
  fw::drawimg(u, s.x - 24, s.y - 24, 0, 3);
  if (s.heavy == 2) {  // its red glow, on the sprite's corner
    fw::SetCol(255, 0, 0, 0.5f);
    fw::SetSize(0.79f);
    fw::drawimg(sphereb, s.x - 24, s.y - 24, 0, 3);
  }
}

// Drawn in whatever state the ball's own drawing left.
void BallCaptions(const std::shared_ptr<here>& sp) {
  const here& s = *sp;
  if (layme == 0 && s.t == kLyingBall) Caption(s, "Collect a Ball");
  if (layme == 0 && s.t == kCarriedBall) Caption(s, "Throw it at a Baddie");
}

// The killed baddie's first frame, turning 2 degrees a pass, in a green halo.
void DrawToken(const std::shared_ptr<here>& sp) {
  here& s = *sp;
  if (s.t < 10 || s.t > 20) return;
  EdgeDrift(s);
  fw::SetSize(1);
  fw::SetRot(float(s.rot));
  s.rot += 2;
  fw::SetCol(255, 255, 255, 1);
  fw::GlowImg(gfx2, s.x - 32, s.y - 32, (s.t - 11) * 10, gfx2G, 1, 0.5f);
  PulseAndHalo(s, [] { fw::SetCol(0, 255, 0, 0.5f); });
}

// The power kind's icon, upright, in a halo of the kind's colour.
void DrawPowerUp(const std::shared_ptr<here>& sp) {
  here& s = *sp;
  if (s.t < 20 || s.t > 50) return;
  EdgeDrift(s);
  fw::SetSize(1);
  fw::SetRot(0);
  fw::SetCol(255, 255, 255, 1);
  fw::GlowImg(powers, s.x - 32, s.y - 32, s.t - 21, powersG, 1, 0.5f);
  const int kind = s.t - 20;
  PulseAndHalo(s, [kind] { BallCol(kind); });
}

}  // namespace game
