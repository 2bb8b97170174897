/*
 * Registers slots alone; awake sizes isFull to match it.
 */
#include "effects/props/Inventory.h"

namespace arcade {

ARCADE_COMPONENT(Inventory) { c.field("slots", &Inventory::slots); }

}  // namespace arcade
