// bombboss1: registration.
#include "stages/boss/bombboss1.h"

namespace arcade {

ARCADE_COMPONENT(bombboss1) { registerBossFighter(c); }

}  // namespace arcade
