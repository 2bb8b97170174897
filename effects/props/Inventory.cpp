#include "effects/props/Inventory.h"

namespace arcade {

ARCADE_COMPONENT(Inventory) { c.field("slots", &Inventory::slots); }

ARCADE_COMPONENT(Readme) {
  c.field("icon", &Readme::icon);
  c.field("title", &Readme::title);
}

}  // namespace arcade
