// Registers the runners.
#include "stages/runner/playerscript.h"

namespace arcade {

ARCADE_COMPONENT(playerscript) { registerRunner(c); }
ARCADE_COMPONENT(playerscript1) {
  registerRunner(c);
  // Registered by name because this runner has no jump key in update.
  c.method("jumpp", &playerscript1::jumpp);
}
ARCADE_COMPONENT(playerscript2) { registerRunner(c); }

}  // namespace arcade
