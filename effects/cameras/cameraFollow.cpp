// The smooth followers.
#include "effects/cameras/cameraFollow.h"

#include <algorithm>

namespace arcade {

void SmoothFollow::lateUpdate() {
  GameObject* t = target.get();
  if (!t) return;
  Vec3 desired = t->position() + offset;
  // At 0.125 a gap of 8 units shrinks to 7, then to 6.125. The clamp keeps a share above 1 from
  // overshooting the target.
  gameObject()->setPosition(lerp(gameObject()->position(), desired, std::clamp(smoothSpeed, 0.0f, 1.0f)));
}

ARCADE_COMPONENT(cameraFollow) { registerSmoothFollow(c); }
ARCADE_COMPONENT(cameraFollow2) { registerSmoothFollow(c); }

}  // namespace arcade
