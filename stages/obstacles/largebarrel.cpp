// largebarrel: registration.
#include "stages/obstacles/largebarrel.h"

namespace arcade {

ARCADE_COMPONENT(largebarrel) { registerTimedProp(c); }

}  // namespace arcade
