// The spawn triggers after the baddie pass: the start grace, the refill of an
// empty field and the bonus carrier after enough kills.
#include "framework/tables.h"
#include "game/makers.h"
#include "game/passes/passes.h"
#include "game/tables.h"

namespace game {

void SpawnTriggers() {
  if (fw::GameStart > 0) fw::GameStart -= 1;
  // Squished Squishers still fading count: the field is empty only once they leave.
  if (platform::CountList(baddies) == 0 && fw::GameStart < 1) AddaBad(kBat, 1);
  // The count restarts at 0, not at the surplus: one carrier a pass at most.
  if (run.killcount >= run.killsforbonus) {
    run.killcount = 0;
    AddaBad(kCarrier, 1);
  }
}

}  // namespace game
