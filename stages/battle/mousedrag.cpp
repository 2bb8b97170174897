// mousedrag: dragging a piece by mouse or by finger.
#include "stages/battle/mousedrag.h"

namespace arcade {

void mousedrag::update() {
  // The mouse drags through the engine's pointer calls; in the window a finger is also reported as
  // a mouse, so touches count only while no mouse button is held.
  if (input().mouseButton(0)) {
    finger_.reset();
    return;
  }
  GameObject* camera = mainCamera();
  for (const Touch& t : input().touches()) {
    if (!finger_ && t.phase == TouchPhase::Began && camera) {
      Ray ray = screenRay(*camera, t.position, input().screenWidth(), input().screenHeight());
      auto hit = raycast(ray.origin, ray.direction);
      if (hit && hit->object == gameObject()) finger_ = t.id;
    }
    if (finger_ && *finger_ == t.id) {
      dragTo(t.position);
      if (t.phase == TouchPhase::Ended) finger_.reset();
    }
  }
}

void mousedrag::dragTo(Vec2 screenPoint) {
  GameObject* camera = mainCamera();
  if (!camera) return;
  Ray ray = screenRay(*camera, screenPoint, input().screenWidth(), input().screenHeight());
  // The point on the ray whose depth along the camera's view axis is `distance`.
  float along = dot(ray.direction, camera->forward());
  if (along <= 1e-4f) return;
  gameObject()->setPosition(ray.origin + ray.direction * (distance / along));
}

ARCADE_COMPONENT(mousedrag) { c.field("distance", &mousedrag::distance); }

}  // namespace arcade
