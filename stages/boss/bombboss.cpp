// bombboss: registration.
#include "stages/boss/bombboss.h"

namespace arcade {

ARCADE_COMPONENT(bombboss) { registerBossFighter(c); }

}  // namespace arcade
