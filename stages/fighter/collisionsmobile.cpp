// collisionsmobile: registration of the walking-fighter hazard.
#include "stages/fighter/collisionsmobile.h"

namespace arcade {

ARCADE_COMPONENT(collisionsmobile) { registerHazard(c); }

}  // namespace arcade
