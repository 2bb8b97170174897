// threeD: registration of the 3D-view marker.
#include "stages/fighter/threeD.h"

namespace arcade {

ARCADE_COMPONENT(threeD) { c.global("three", &threeD::three); }

}  // namespace arcade
