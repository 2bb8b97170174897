// W to the first stage.
#include "core/stage/Wstart.h"

namespace arcade {

void Wstart::update() {
  if (keyDown(Key::W)) loadScene(2);
}

ARCADE_COMPONENT(Wstart) {}

}  // namespace arcade
