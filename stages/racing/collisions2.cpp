// Registers the inert trigger.
#include "stages/racing/collisions2.h"

namespace arcade {

void collisions2::onTriggerEnter(GameObject& other) {
  [[maybe_unused]] const bool isPlayer = other.tag == "Player";
}

ARCADE_COMPONENT(collisions2) {}

}  // namespace arcade
