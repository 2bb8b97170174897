// The heart icons follow hearts.health, which never shows more than three.
#include "core/clock/hearts.h"

namespace arcade {

void hearts::start() {
  health = full;
  show(heart1.get());
  show(heart2.get());
  show(heart3.get());
}

void hearts::update() {
  if (health > full) health = full;
  // Any other value (-1 once the hearts ran out) leaves the icons as they are.
  if (health < 0) return;
  show(heart1.get(), health >= 1);
  show(heart2.get(), health >= 2);
  show(heart3.get(), health >= 3);
}

ARCADE_COMPONENT(hearts) {
  c.field("heart1", &hearts::heart1);
  c.field("heart2", &hearts::heart2);
  c.field("heart3", &hearts::heart3);
  c.global("health", &hearts::health);
}

}  // namespace arcade
