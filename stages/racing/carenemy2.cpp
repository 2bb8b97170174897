// Registers the damage handler carenemy2.
#include "stages/racing/carenemy2.h"

namespace arcade {

ARCADE_COMPONENT(carenemy2) {
  registerCarhandler(c);
  c.field("health", &carenemy2::health);
}

}  // namespace arcade
