// Registers the hit zone of the touch race.
#include "stages/racing/collisionscar1.h"

namespace arcade {

ARCADE_COMPONENT(collisionscar1) { registerHitzone(c); }

}  // namespace arcade
