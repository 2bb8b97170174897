// Registers the hit zone of the keyboard race.
#include "stages/racing/collisionscar.h"

namespace arcade {

ARCADE_COMPONENT(collisionscar) { registerHitzone(c); }

}  // namespace arcade
