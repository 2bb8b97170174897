// soccerball: registration.
#include "stages/obstacles/soccerball.h"

namespace arcade {

ARCADE_COMPONENT(soccerball) { registerTimedProp(c); }

}  // namespace arcade
