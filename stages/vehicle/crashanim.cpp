// crashanim: registration.
#include "stages/vehicle/crashanim.h"

namespace arcade {

ARCADE_COMPONENT(crashanim) { c.global("anim", &crashanim::anim); }

}  // namespace arcade
