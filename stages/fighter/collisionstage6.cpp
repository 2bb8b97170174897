// collisionstage6: registration of the standing-fighter hazard.
#include "stages/fighter/collisionstage6.h"

namespace arcade {

ARCADE_COMPONENT(collisionstage6) { registerHazard(c); }

}  // namespace arcade
