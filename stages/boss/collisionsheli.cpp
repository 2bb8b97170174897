// collisionsheli: registration.
#include "stages/boss/collisionsheli.h"

namespace arcade {

ARCADE_COMPONENT(collisionsheli) { registerBossHazard(c); }

}  // namespace arcade
