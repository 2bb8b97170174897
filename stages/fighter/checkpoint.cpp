// Registers the four checkpoints.
#include "stages/fighter/checkpoint.h"

namespace arcade {

ARCADE_COMPONENT(checkpoint1) {}
ARCADE_COMPONENT(checkpoint2) {}
ARCADE_COMPONENT(checkpointscene2) {}
ARCADE_COMPONENT(checkpoint3) {}

}  // namespace arcade
