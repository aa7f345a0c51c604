// The spawn triggers after the baddie pass: the start grace, the refill of an
// empty field and the bonus carrier after enough kills.
#include "game/passes/passes.h"

namespace game {

void SpawnTriggers() {}

}  // namespace game
