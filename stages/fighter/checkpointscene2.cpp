// checkpointscene2: registration of the checkpoint.
#include "stages/fighter/checkpointscene2.h"

namespace arcade {

ARCADE_COMPONENT(checkpointscene2) {}

}  // namespace arcade
