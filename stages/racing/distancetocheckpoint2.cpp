// Registers the distance display distancetocheckpoint2.
#include "stages/racing/distancetocheckpoint2.h"

namespace arcade {

ARCADE_COMPONENT(distancetocheckpoint2) { registerDistancedisplay(c); }

}  // namespace arcade
