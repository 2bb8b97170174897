// fallingcube: registration.
#include "stages/props/fallingcube.h"

namespace arcade {

ARCADE_COMPONENT(fallingcube) {}

}  // namespace arcade
