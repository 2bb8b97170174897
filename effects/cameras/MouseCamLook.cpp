/*
 * Each frame the mouse movement passes through a running smoother into two accumulated angles, and
 * both rotations are set afresh from those totals.
 */
#include "effects/cameras/MouseCamLook.h"

#include <algorithm>

namespace arcade {

void MouseCamLook::start() {
  // Without a parent, a character set in the scene stays in use.
  if (GameObject* parent = gameObject()->parent()) character = parent;
}

void MouseCamLook::update() {
  float scale = sensitivity * smoothing;
  Vec2 d{axis("Mouse X") * scale, axis("Mouse Y") * scale};
  // The share is 1 / smoothing, so 2 closes half the difference per frame; zero is caught before
  // the division.
  float t = smoothing != 0 ? std::clamp(1 / smoothing, 0.0f, 1.0f) : 1.0f;
  smoothV.x += (d.x - smoothV.x) * t;
  smoothV.y += (d.y - smoothV.y) * t;
  mouseLook.x += smoothV.x;
  mouseLook.y += smoothV.y;
  gameObject()->setLocalRotation(Quat::axisAngle(Vec3::right(), -mouseLook.y));
  if (GameObject* body = character.get()) body->setLocalRotation(Quat::axisAngle(body->up(), mouseLook.x));
}

ARCADE_COMPONENT(MouseCamLook) {
  c.field("sensitivity", &MouseCamLook::sensitivity);
  c.field("smoothing", &MouseCamLook::smoothing);
  c.field("character", &MouseCamLook::character);
}

}  // namespace arcade
