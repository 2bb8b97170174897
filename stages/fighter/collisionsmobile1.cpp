// collisionsmobile1: registration of the auto-walking hazard.
#include "stages/fighter/collisionsmobile1.h"

namespace arcade {

ARCADE_COMPONENT(collisionsmobile1) { registerHazard(c); }

}  // namespace arcade
