// Registers route 1.
#include "stages/racing/waypoints.h"

namespace arcade {

ARCADE_COMPONENT(waypoints) {}

}  // namespace arcade
