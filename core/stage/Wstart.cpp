// W to the first stage.
#include "core/stage/Wstart.h"

#include "core/shared/scenes.h"

namespace arcade {

void Wstart::update() {
  if (keyDown(Key::W)) loadScene(shared::buildIndex::firstStage);
}

ARCADE_COMPONENT(Wstart) {}

}  // namespace arcade
