// ratingkeyboard: R reloads the active scene by name, N loads the next build index.
#include "core/rating/ratingkeyboard.h"

namespace arcade {

void ratingkeyboard::start() { sceneIndex = activeSceneIndex(); }

void ratingkeyboard::update() {
  if (keyDown(Key::R)) loadScene(activeSceneName());
  if (keyDown(Key::N)) loadScene(sceneIndex + 1);
}

ARCADE_COMPONENT(ratingkeyboard) {}

}  // namespace arcade
