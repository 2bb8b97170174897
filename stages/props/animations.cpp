// animations: registration.
#include "stages/props/animations.h"

namespace arcade {

ARCADE_COMPONENT(animations) { c.sequence("barrels", &animations::barrels); }

}  // namespace arcade
