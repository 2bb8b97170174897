// Registers the timed barrel props.
#include "stages/obstacles/barrels.h"

namespace arcade {

ARCADE_COMPONENT(number1barrel) { registerTimedProp(c); }
ARCADE_COMPONENT(number2barrel) { registerTimedProp(c); }
ARCADE_COMPONENT(number3barrel) { registerTimedProp(c); }
ARCADE_COMPONENT(largebarrel) { registerTimedProp(c); }

}  // namespace arcade
