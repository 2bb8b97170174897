// animationplay: registration.
#include "stages/minigames/animationplay.h"

namespace arcade {

ARCADE_COMPONENT(animationplay) { c.global("anim", &animationplay::anim); }

}  // namespace arcade
