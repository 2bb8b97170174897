// activepause: hides its object in every frame.
#include "core/menus/activepause.h"

namespace arcade {

void activepause::update() {
  if (disabled) hide(objectToDisable.get());
}

ARCADE_COMPONENT(activepause) {
  c.field("objectToDisable", &activepause::objectToDisable);
  c.global("disabled", &activepause::disabled);
}

}  // namespace arcade
