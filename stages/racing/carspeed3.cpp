// Registers the 34-unit driver on `waypoints2`.
#include "stages/racing/carspeed3.h"

namespace arcade {

ARCADE_COMPONENT(carspeed3) { registerDriver(c); }

}  // namespace arcade
