/*
 * Sets the flag and the parent again in every update, so a change made elsewhere does not last;
 * without a car only the flag is set.
 */
#include "effects/cameras/cameraparent.h"

namespace arcade {

void cameraparent::update() {
  shared::entercar::inVehicle = true;
  if (GameObject* car = Cube1.get()) gameObject()->setParent(car, true);
}

ARCADE_COMPONENT(cameraparent) { c.field("Cube1", &cameraparent::Cube1); }

}  // namespace arcade
