// checkpoint3: registration of the checkpoint.
#include "stages/fighter/checkpoint3.h"

namespace arcade {

ARCADE_COMPONENT(checkpoint3) {}

}  // namespace arcade
