// The camera of a won stage stands at the finish.
#include "core/stage/finishview.h"

#include "core/stage/LevelControlScript.h"

namespace arcade {

void finishview::lateUpdate() {
  if (standing) return;
  LevelControlScript* stage = LevelControlScript::instance.get();  // its scene may be going
  if (!stage || !stage->timestop || !ARCADE_ASSERT(view)) return;
  GameObject* camera = gameObject();
  camera->setParent(nullptr);
  camera->setPosition(view->position());
  camera->setRotation(view->rotation());
  standing = true;
}

ARCADE_COMPONENT(finishview) { c.field<Ref<GameObject>>("view", &finishview::view); }

}  // namespace arcade
