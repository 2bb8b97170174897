// Registers the runner hazards.
#include "stages/runner/collisionsscene.h"

namespace arcade {

ARCADE_COMPONENT(collisionsscene5) { registerRunnerHazard(c); }
ARCADE_COMPONENT(collisionsscene6) { registerRunnerHazard(c); }

}  // namespace arcade
