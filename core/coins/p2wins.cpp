// p2wins: the W key loads the first stage.
#include "core/coins/p2wins.h"

#include "core/shared/scenes.h"

namespace arcade {

void p2wins::update() {
  if (keyDown(Key::W)) loadScene(shared::buildIndex::firstStage);
}

ARCADE_COMPONENT(p2wins) {}

}  // namespace arcade
