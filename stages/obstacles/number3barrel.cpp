// number3barrel: registration.
#include "stages/obstacles/number3barrel.h"

namespace arcade {

ARCADE_COMPONENT(number3barrel) { registerTimedProp(c); }

}  // namespace arcade
