// Registers the three distance displays.
#include "stages/racing/distancetocheckpoint.h"

namespace arcade {

ARCADE_COMPONENT(distancetocheckpoint) { registerDistancedisplay(c); }
ARCADE_COMPONENT(distancetocheckpoint1) { registerDistancedisplay(c); }
ARCADE_COMPONENT(distancetocheckpoint2) { registerDistancedisplay(c); }

}  // namespace arcade
