// Registers the left road edge of the touch race.
#include "stages/racing/boundriesx1.h"

namespace arcade {

ARCADE_COMPONENT(boundriesx1) {}

}  // namespace arcade
