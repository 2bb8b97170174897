// checkpoint1: registration of the checkpoint.
#include "stages/fighter/checkpoint1.h"

namespace arcade {

ARCADE_COMPONENT(checkpoint1) {}

}  // namespace arcade
