// Registers route 2.
#include "stages/racing/waypoints2.h"

namespace arcade {

ARCADE_COMPONENT(waypoints2) {}

}  // namespace arcade
