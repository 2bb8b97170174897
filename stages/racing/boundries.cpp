// Registers the road edges of both races.
#include "stages/racing/boundries.h"

namespace arcade {

ARCADE_COMPONENT(boundriesx) {}
ARCADE_COMPONENT(boundriesy) {}
ARCADE_COMPONENT(boundriesx1) {}
ARCADE_COMPONENT(boundriesy1) {}

}  // namespace arcade
