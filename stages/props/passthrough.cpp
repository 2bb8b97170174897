// jumpup and donotcollide: registration.
#include "stages/props/passthrough.h"

namespace arcade {

ARCADE_COMPONENT(jumpup) {}
ARCADE_COMPONENT(donotcollide) {}

}  // namespace arcade
