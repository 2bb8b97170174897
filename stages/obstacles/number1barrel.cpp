// number1barrel: registration.
#include "stages/obstacles/number1barrel.h"

namespace arcade {

ARCADE_COMPONENT(number1barrel) { registerTimedProp(c); }

}  // namespace arcade
