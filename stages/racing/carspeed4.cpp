// Registers the 26-unit driver on `waypoints2`.
#include "stages/racing/carspeed4.h"

namespace arcade {

ARCADE_COMPONENT(carspeed4) { registerDriver(c); }

}  // namespace arcade
