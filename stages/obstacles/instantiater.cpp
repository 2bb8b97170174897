// The delayed one-time spawn.
#include "stages/obstacles/instantiater.h"

namespace arcade {

void instantiater::Spawnobject() {
  if (ARCADE_ASSERT(timer)) instantiate(timer);
  // Stands outside the condition, so the object is removed even when no template was set.
  destroy(gameObject());
}

ARCADE_COMPONENT(instantiater) {
  c.field("timer", &instantiater::timer);
  c.method("Spawnobject", &instantiater::Spawnobject);
}

}  // namespace arcade
