// The Slowdown and Fastforward timers: each counts its passes down, plays its
// end sound when it runs out, and eases gamespeed by 0.05 a pass towards 0.1
// or 1.5 while it runs and back to 0.7 afterwards. All steps in single precision.
#include "framework/sound.h"
#include "framework/tables.h"
#include "game/passes/passes.h"

namespace game {

void SpeedTimers() {
  float& speed = fw::gamespeed;
  if (fw::slotime > 0) {
    fw::slotime -= 1;
    if (fw::slotime == 0) fw::PlaySFX(18, 1, 1, 0);
  }
  if (fw::slotime > 0 && speed > 0.1f) {
    speed -= 0.05f;
    if (speed < 0.1f) speed = 0.1f;
  }
  if (fw::slotime == 0 && speed < 0.7f) {
    speed += 0.05f;
    if (speed > 0.7f) speed = 0.7f;
  }
  if (fw::hitime > 0) {
    fw::hitime -= 1;
    if (fw::hitime == 0) fw::PlaySFX(17, 1, 1, 0);
  }
  if (fw::hitime > 0 && speed < 1.5f) {
    speed += 0.05f;
    if (speed > 1.5f) speed = 1.5f;
  }
  if (fw::hitime == 0 && speed > 0.7f) {
    speed -= 0.05f;
    if (speed < 0.7f) speed = 0.7f;
  }
}

}  // namespace game
