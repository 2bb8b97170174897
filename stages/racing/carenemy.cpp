// Registers the rival cars' damage handlers.
#include "stages/racing/carenemy.h"

namespace arcade {

ARCADE_COMPONENT(carenemy) {
  // Registers no "effect" field here, since `explodes` is false for this class.
  registerCarhandler(c);
  c.field("health", &carenemy::health);
}
ARCADE_COMPONENT(carenemy1) {
  registerCarhandler(c);
  c.field("health", &carenemy1::health);
}
ARCADE_COMPONENT(carenemy2) {
  registerCarhandler(c);
  c.field("health", &carenemy2::health);
}
ARCADE_COMPONENT(carenemy3) {
  registerCarhandler(c);
  c.field("health", &carenemy3::health);
}
ARCADE_COMPONENT(carenemy4) {
  registerCarhandler(c);
  // `health` is static here, so its address is a plain `float*`, not a member pointer; hence
  // `global` instead of `field`.
  c.global("health", &carenemy4::health);
}

}  // namespace arcade
