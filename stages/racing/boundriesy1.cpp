// Registers the right road edge of the touch race.
#include "stages/racing/boundriesy1.h"

namespace arcade {

ARCADE_COMPONENT(boundriesy1) {}

}  // namespace arcade
