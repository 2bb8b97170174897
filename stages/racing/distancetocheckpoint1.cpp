// Registers the distance display distancetocheckpoint1.
#include "stages/racing/distancetocheckpoint1.h"

namespace arcade {

ARCADE_COMPONENT(distancetocheckpoint1) { registerDistancedisplay(c); }

}  // namespace arcade
