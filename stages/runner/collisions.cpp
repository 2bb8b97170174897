// collisions: the walker's hit sequence.
#include "stages/runner/collisions.h"

#include "stages/runner/ball.h"

namespace arcade {

void collisions::onTriggerEnter(GameObject& other) {
  // No latch is tested, so each entry by the player starts the sequence, looked up by the name
  // registered below. The tags are tested separately, and an obstacle without particles skips the
  // effect.
  if (other.tag == "Player") startCoroutine("waiter");
  if (other.tag == "particle" && gameObject()->particles) gameObject()->particles->play();
}

Task collisions::waiter() { return hit<ball>(player); }

ARCADE_COMPONENT(collisions) {
  c.field<Ref<GameObject>>("player", &collisions::player);
  c.field<Ref<GameObject>>("point", &collisions::point);
  c.sequence("waiter", &collisions::waiter);
}

}  // namespace arcade
