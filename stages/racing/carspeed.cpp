// Registers the straight-ahead driver.
#include "stages/racing/carspeed.h"

namespace arcade {

ARCADE_COMPONENT(carspeed) {}

}  // namespace arcade
