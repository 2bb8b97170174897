// bullet2: the thrown bullet.
#include "stages/weapon/bullet2.h"

namespace arcade {

// Launches the bullet once, at start: the direction is this object's own even when `rb` supplies
// the body.
void bullet2::start() {
  GameObject* holder = rb ? rb.get() : gameObject();
  if (ARCADE_ASSERT(holder->body)) holder->body->setVelocity(gameObject()->forward() * speed);
}

ARCADE_COMPONENT(bullet2) {
  c.field("speed", &bullet2::speed);
  c.field<Ref<GameObject>>("rb", &bullet2::rb);
}

}  // namespace arcade
