// Registers the right road edge of the keyboard race.
#include "stages/racing/boundriesy.h"

namespace arcade {

ARCADE_COMPONENT(boundriesy) {}

}  // namespace arcade
