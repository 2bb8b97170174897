// Registers the left road edge of the keyboard race.
#include "stages/racing/boundriesx.h"

namespace arcade {

ARCADE_COMPONENT(boundriesx) {}

}  // namespace arcade
