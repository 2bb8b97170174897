/*
 * The length of direction counts too: (0, 2, 0) turns twice as fast.
 */
#include "effects/props/Rotator.h"

namespace arcade {

void Rotator::update() { gameObject()->rotate(direction * (speed * deltaTime())); }

ARCADE_COMPONENT(Rotator) {
  c.field("direction", &Rotator::direction);
  c.field("speed", &Rotator::speed);
}

}  // namespace arcade
