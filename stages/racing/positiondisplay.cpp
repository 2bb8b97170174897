// Registers the position display marker.
#include "stages/racing/positiondisplay.h"

namespace arcade {

ARCADE_COMPONENT(positiondisplay) {}

}  // namespace arcade
