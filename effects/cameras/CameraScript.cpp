/*
 * Each physics step brings the view number back into the list and covers part of the way to that
 * view, so other code may change the number at any time.
 */
#include "effects/cameras/CameraScript.h"

#include <algorithm>

namespace arcade {

void CameraScript::fixedUpdate() {
  // An empty list must leave here: the clamp below would get an upper bound of -1, under its lower
  // bound of 0.
  if (CameraViews.empty()) return;
  CameraViewNum = std::clamp(CameraViewNum, 0, int(CameraViews.size()) - 1);
  GameObject* view = CameraViews[size_t(CameraViewNum)].get();
  if (!view) return;
  GameObject* cam = gameObject();
  float dt = deltaTime();
  // At Speed 1 a 0.02 s step covers 2% of the gap; the clamp stops a large Speed from
  // overshooting.
  cam->setPosition(lerp(cam->position(), view->position(), std::clamp(Speed * dt, 0.0f, 1.0f)));
  cam->setRotation(lerpRotation(cam->rotation(), view->rotation(), RotateSpeed * dt));
}

ARCADE_COMPONENT(CameraScript) {
  c.field("CameraViews", &CameraScript::CameraViews);
  c.field("CameraViewNum", &CameraScript::CameraViewNum);
  c.field("Speed", &CameraScript::Speed);
  c.field("RotateSpeed", &CameraScript::RotateSpeed);
}

}  // namespace arcade
