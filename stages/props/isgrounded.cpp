// isgrounded: registration.
#include "stages/props/isgrounded.h"

namespace arcade {

ARCADE_COMPONENT(isgrounded) { c.global("isGrounded", &isgrounded::isGrounded); }

}  // namespace arcade
