// HurtPlayer: the life test, then the death test, which reads the shield
// again; so the hurt that takes the last spare life shields the player and
// never also kills.
#include "game/hurt.h"

#include "framework/sound.h"
#include "framework/tables.h"
#include "game/burst.h"
#include "game/tables.h"

namespace game {

void HurtPlayer(const std::shared_ptr<yer>& pla) {
  if (pla->shieldtick <= 0 && run.lives > 0) {
    pla->shieldtick = 300.0f;
    run.lives -= 1;
    fw::PlaySFX(13, 1, 1, 0);
    if (run.lives == 0) {
      fw::PlaySFX(22, 1, 1, 0);
      run.lastlifetick = fw::JScrw / 16 + 80;
    }
    Burst(pla, 255, 0, 0, 3);
  }
  if (pla->shieldtick <= 0 && run.lives <= 0) {
    fw::PlaySFX(16, 1, 1, 0);
    pla->dead = 2;
    Burst(pla, 255, 0, 0, 3);
    Burst(pla, 255, 0, 0, 6);
  }
}

}  // namespace game
