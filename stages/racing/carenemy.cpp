// Registers the damage handler carenemy.
#include "stages/racing/carenemy.h"

namespace arcade {

ARCADE_COMPONENT(carenemy) {
  registerCarhandler(c);
  c.field("health", &carenemy::health);
}

}  // namespace arcade
