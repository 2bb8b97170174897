// number2barrel: registration.
#include "stages/obstacles/number2barrel.h"

namespace arcade {

ARCADE_COMPONENT(number2barrel) { registerTimedProp(c); }

}  // namespace arcade
