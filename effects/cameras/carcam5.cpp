/*
 * Places the camera from the target's position alone, so a target at the origin puts it at (0, 2,
 * -3) however the target is turned.
 */
#include "effects/cameras/carcam5.h"

namespace arcade {

void carcam5::lateUpdate() {
  GameObject* target = lookAt.get();
  GameObject* cam = camTransform.get();
  if (!target || !cam) return;
  cam->setPosition(target->position() + Vec3{0, 2, -distance});
}

ARCADE_COMPONENT(carcam5) {
  c.field("lookAt", &carcam5::lookAt);
  c.field("camTransform", &carcam5::camTransform);
}

}  // namespace arcade
