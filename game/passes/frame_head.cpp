// The head of every pass: the screen cleared, the backdrop turned a little
// further and drawn half transparent, tinted by the gravity state, and the
// High/Low Gravity timer moved one pass towards 0.
#include "framework/draw.h"
#include "framework/tables.h"
#include "game/passes/passes.h"
#include "game/tables.h"

namespace game {

void FrameHead() {
  fw::CLS3d(1);
  fw::ResetDraw();
  run.bgangle += 0.02f;
  fw::SetRot(run.bgangle);  // this pass's angle; the gravity spin below shows from the next
  fw::SetSize(4);
  fw::SetCol(255, 255, 255, 0.5f);
  ExtraGravity = 0;
  if (GravityTick > 0) {  // High Gravity
    ExtraGravity = 1.5f;
    GravityTick -= 1;
    fw::SetCol(255, 0, 255, 0.5f);
    run.bgangle += 0.05f;
  }
  if (GravityTick < 0) {  // Low Gravity
    ExtraGravity = -0.6f;
    GravityTick += 1;
    fw::SetCol(0, 255, 0, 0.5f);
    run.bgangle -= 0.05f;
  }
  fw::drawimg(bgtile, fw::JScrw / 2 - 1024, fw::JScrh / 2 - 1024, 0, 1);
  fw::ResetDraw();
}

}  // namespace game
