/*
 * Each update builds a direction from the axes, rotates it into the reference frame, moves the
 * object and then turns it by the share from turnShare. The key actions run last, whether or not
 * the object moved.
 */
#include "effects/props/PlayerMove.h"

#include <cmath>

namespace arcade {

float PlayerMove::turnShare(float dt, float damping) {
  if (dt < 0.0001f) return 0;
  if (damping < 0.0001f) return 1;
  // Exponential decay keeps the result independent of frame length. With damping 0.5, a 0.5 s
  // frame gives 0.99; two 0.25 s frames give 0.9 each and leave 0.1 × 0.1 = 0.01, the same
  // remainder.
  return 1 - std::exp(-std::log(100.0f) * dt / damping);
}

void PlayerMove::update() {
  GameObject* self = gameObject();
  Vec3 m{axis("Horizontal"), 0, axis("Vertical")};
  if (m.length() > 0) {
    Vec3 reference = Vec3::forward();
    if (!worldDirection) {
      GameObject* cam = mainCamera();
      Vec3 toObject = cam ? self->position() - cam->position() : Vec3::forward();
      // Dropping the height keeps a tilted camera from pushing the walk up or down.
      toObject.y = 0;
      reference = toObject.normalized();
    }
    if (reference.length() > 0.001f) {
      m = fromToRotation(Vec3::forward(), reference).rotate(m);
      if (m.length() > 0.001f) {
        self->translate(m * (speed * deltaTime()), false);
        if (rotatePlayer)
          self->setRotation(slerpRotation(self->rotation(), lookRotation(m.normalized()), turnShare(deltaTime(), rotationDamping)));
      }
    }
  }
  if (keyDown(Key::Space) && spaceAction) spaceAction();
  if (keyDown(Key::Return) && enterAction) enterAction();
}

ARCADE_COMPONENT(PlayerMove) {
  c.field("speed", &PlayerMove::speed);
  c.field("worldDirection", &PlayerMove::worldDirection);
  c.field("rotatePlayer", &PlayerMove::rotatePlayer);
  c.field("rotationDamping", &PlayerMove::rotationDamping);
}

}  // namespace arcade
