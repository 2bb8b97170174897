// ballmobile: registration of the walking fighter.
#include "stages/fighter/ballmobile.h"

namespace arcade {

ARCADE_COMPONENT(ballmobile) { registerFighter(c, true); }

}  // namespace arcade
