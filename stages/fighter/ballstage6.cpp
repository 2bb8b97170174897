// ballstage6: registration of the standing fighter.
#include "stages/fighter/ballstage6.h"

namespace arcade {

ARCADE_COMPONENT(ballstage6) { registerFighter(c, false); }

}  // namespace arcade
