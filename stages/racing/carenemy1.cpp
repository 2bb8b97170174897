// Registers the damage handler carenemy1.
#include "stages/racing/carenemy1.h"

namespace arcade {

ARCADE_COMPONENT(carenemy1) {
  registerCarhandler(c);
  c.field("health", &carenemy1::health);
}

}  // namespace arcade
