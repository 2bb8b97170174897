// Registers the power-up pickups.
#include "stages/runner/powerups.h"

namespace arcade {

ARCADE_COMPONENT(powerups) {}
ARCADE_COMPONENT(powerups1) {}

}  // namespace arcade
