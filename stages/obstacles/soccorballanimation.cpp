// soccorballanimation: registration.
#include "stages/obstacles/soccorballanimation.h"

namespace arcade {

ARCADE_COMPONENT(soccorballanimation) { registerTimedProp(c); }

}  // namespace arcade
