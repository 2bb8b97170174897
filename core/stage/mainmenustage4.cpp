// The stage exit to the title scene.
#include "core/stage/mainmenustage4.h"

namespace arcade {

void mainmenustage4::onTriggerEnter(GameObject& other) {
  if (other.tag == "Player") loadScene(0);
}

ARCADE_COMPONENT(mainmenustage4) {}

}  // namespace arcade
