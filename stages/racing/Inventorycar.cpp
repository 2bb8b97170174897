// Registers the item slots.
#include "stages/racing/Inventorycar.h"

namespace arcade {

ARCADE_COMPONENT(Inventorycar) { c.field("slots", &Inventorycar::slots); }

}  // namespace arcade
