// ratingkeyboard: R reloads the active scene by name, N loads the way on a win takes.
#include "core/rating/ratingkeyboard.h"

#include "core/stage/nextscene.h"

namespace arcade {

void ratingkeyboard::start() {
  sceneIndex = activeSceneIndex();
  afterWin = nextscene::wayOn();
}

void ratingkeyboard::update() {
  if (keyDown(Key::R)) loadScene(activeSceneName());
  if (keyDown(Key::N)) nextscene::goOn(afterWin, sceneIndex);
}

ARCADE_COMPONENT(ratingkeyboard) {}

}  // namespace arcade
