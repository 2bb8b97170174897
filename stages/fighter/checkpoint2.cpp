// checkpoint2: registration of the checkpoint.
#include "stages/fighter/checkpoint2.h"

namespace arcade {

ARCADE_COMPONENT(checkpoint2) {}

}  // namespace arcade
