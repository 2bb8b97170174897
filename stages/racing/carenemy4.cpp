// Registers the prize car's damage handler.
#include "stages/racing/carenemy4.h"

namespace arcade {

ARCADE_COMPONENT(carenemy4) {
  registerCarhandler(c);
  c.global("health", &carenemy4::health);
}

}  // namespace arcade
