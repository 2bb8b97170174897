// Registers the won scene's way on.
#include "core/stage/nextscene.h"

namespace arcade {

std::string nextscene::wayOn() {
  // A "NextScene" object that lacks the component falls through to the same empty answer as a
  // missing object, which goOn takes as the next build index.
  if (GameObject* holder = findAnyObject("NextScene"))
    if (auto* next = holder->get<nextscene>()) return next->scene;
  return {};
}

void nextscene::goOn(const std::string& wayOn, int sceneIndex) {
  if (wayOn.empty()) loadScene(sceneIndex + 1);
  else loadScene(wayOn);
}

ARCADE_COMPONENT(nextscene) { c.field("scene", &nextscene::scene); }

}  // namespace arcade
