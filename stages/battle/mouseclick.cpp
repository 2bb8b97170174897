// mouseclick: the click-or-tap attack.
#include "stages/battle/mouseclick.h"

#include "stages/battle/enemytroopscounter.h"
#include "stages/battle/troopscounter.h"

namespace arcade {

bool mouseclick::pointsAtTarget(Vec2 screenPoint) {
  GameObject* camera = mainCamera();
  if (!camera) return false;
  Ray ray = screenRay(*camera, screenPoint, input().screenWidth(), input().screenHeight());
  auto hit = raycast(ray.origin, ray.direction);
  return hit && hit->object && hit->object->name == target;
}

void mouseclick::update() {
  // The window reports a tap as a touch and as a mouse press too (and a mouse press as a touch on a
  // machine without a touch screen): one press in a frame is one attack, however it came.
  bool pressed = input().mouseButtonDown(0) && pointsAtTarget(input().mousePosition());
  for (const Touch& t : input().touches())
    if (!pressed && t.phase == TouchPhase::Began) pressed = pointsAtTarget(t.position);
  if (pressed) battle();
}

void mouseclick::battle() { battleAgainst<enemytroopscounter7>(); }

ARCADE_COMPONENT(mouseclick) { c.method("battle", &mouseclick::battle); }

}  // namespace arcade
