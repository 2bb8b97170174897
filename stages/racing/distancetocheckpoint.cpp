// Registers the distance display distancetocheckpoint.
#include "stages/racing/distancetocheckpoint.h"

namespace arcade {

ARCADE_COMPONENT(distancetocheckpoint) { registerDistancedisplay(c); }

}  // namespace arcade
