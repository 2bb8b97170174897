// Registers the damage handler carenemy3.
#include "stages/racing/carenemy3.h"

namespace arcade {

ARCADE_COMPONENT(carenemy3) {
  registerCarhandler(c);
  c.field("health", &carenemy3::health);
}

}  // namespace arcade
