// Registers the 35-unit driver on `waypoints`.
#include "stages/racing/carspeed1.h"

namespace arcade {

ARCADE_COMPONENT(carspeed1) { registerDriver(c); }

}  // namespace arcade
