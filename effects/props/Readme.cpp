/*
 * Registers icon and title as fields, but not the sections.
 */
#include "effects/props/Readme.h"

namespace arcade {

ARCADE_COMPONENT(Readme) {
  c.field("icon", &Readme::icon);
  c.field("title", &Readme::title);
}

}  // namespace arcade
