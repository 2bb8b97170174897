// Registers the 30-unit driver on `waypoints2`.
#include "stages/racing/carspeed2.h"

namespace arcade {

ARCADE_COMPONENT(carspeed2) { registerDriver(c); }

}  // namespace arcade
