// Registers the rocket's flight.
#include "stages/racing/rocketflight.h"

namespace arcade {

ARCADE_COMPONENT(rocketflight) {
  c.field("speed", &rocketflight::speed);
  c.field("life", &rocketflight::life);
  c.field("hits", &rocketflight::hits);
}

}  // namespace arcade
