// Registers the animator holder of the computer cars.
#include "stages/racing/carparent.h"

namespace arcade {

ARCADE_COMPONENT(carparent) { c.global("anim", &carparent::anim); }

}  // namespace arcade
