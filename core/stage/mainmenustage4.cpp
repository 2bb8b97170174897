// The stage exit to the title scene.
#include "core/stage/mainmenustage4.h"

#include "core/shared/scenes.h"

namespace arcade {

void mainmenustage4::onTriggerEnter(GameObject& other) {
  if (other.tag == "Player") loadScene(shared::buildIndex::title);
}

ARCADE_COMPONENT(mainmenustage4) {}

}  // namespace arcade
