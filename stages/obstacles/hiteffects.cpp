// The every-frame effect.
#include "stages/obstacles/hiteffects.h"

namespace arcade {

void hiteffects::playeffect() {
  GameObject* from = effect ? effect.get() : gameObject();
  // The assertion's result is also the condition, so an object without particles plays nothing
  // instead of dereferencing null.
  if (ARCADE_ASSERT(from->particles)) from->particles->play();
}

ARCADE_COMPONENT(hiteffects) {
  c.field("effect", &hiteffects::effect);
  c.method("playeffect", &hiteffects::playeffect);
}

}  // namespace arcade
