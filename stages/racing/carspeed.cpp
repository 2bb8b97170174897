// Registers the computer cars' drivers.
#include "stages/racing/carspeed.h"

namespace arcade {

ARCADE_COMPONENT(carspeed) {}
ARCADE_COMPONENT(carspeed1) { registerDriver(c); }
ARCADE_COMPONENT(carspeed2) { registerDriver(c); }
ARCADE_COMPONENT(carspeed3) { registerDriver(c); }
ARCADE_COMPONENT(carspeed4) { registerDriver(c); }

}  // namespace arcade
