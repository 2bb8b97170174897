// pointsnotdestroy: survives loads, removes an older panel of its name, hides the panel once told to.
#include "core/score/pointsnotdestroy.h"

namespace arcade {

void pointsnotdestroy::awake() {
  GameObject* self = gameObject();
  dontDestroyOnLoad(self);
  std::vector<GameObject*> older;
  for (auto& obj : allObjects())
    if (obj.get() != self && !obj->destroyed() && obj->name == self->name) older.push_back(obj.get());
  for (GameObject* obj : older) destroyNow(obj);
}

void pointsnotdestroy::start() { canvas = true; }

void pointsnotdestroy::update() {
  if (!canvas) hide(pointscanvas ? pointscanvas.get() : gameObject());
}

ARCADE_COMPONENT(pointsnotdestroy) {
  c.field("pointscanvas", &pointsnotdestroy::pointscanvas);
  c.global("canvas", &pointsnotdestroy::canvas);
}

}  // namespace arcade
