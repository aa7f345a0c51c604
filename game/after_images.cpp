// blurme: one after-image at the front of blurs. The after-image pass moves,
// grows, fades and draws it; this maker draws nothing and takes no random draw.
#include "game/makers.h"
#include "game/tables.h"

namespace game {

int blurme(int img, int x, int y, int frm, int r, int g, int b) {
  bl = std::make_shared<ur>();
  ur& u = *bl;
  u.x = static_cast<float>(x);
  u.y = static_cast<float>(y);
  u.img = img;
  u.frm = frm;
  u.r = r;
  u.g = g;
  u.b = b;
  u.ys = 0.2f;
  u.alp = 1.0f;
  u.s = 1.0f;
  platform::ListAddFirst(blurs, bl);
  return 0;
}

}  // namespace game
