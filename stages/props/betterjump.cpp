// betterjump and betterjumpp2: registration.
#include "stages/props/betterjump.h"

namespace arcade {

ARCADE_COMPONENT(betterjump) { c.field<float>("fallMultiplier", &betterjump::fallMultiplier); }
ARCADE_COMPONENT(betterjumpp2) { c.field<float>("fallMultiplier", &betterjumpp2::fallMultiplier); }

}  // namespace arcade
