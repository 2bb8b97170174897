// collisionsboss: registration.
#include "stages/boss/collisionsboss.h"

namespace arcade {

ARCADE_COMPONENT(collisionsboss) { registerBossHazard(c); }

}  // namespace arcade
