#include "effects/props/Rotator.h"

namespace arcade {

void Rotator::update() { gameObject()->rotate(direction * (speed * deltaTime())); }

void UpTurner::update() { gameObject()->rotate({0, 90 * speed * deltaTime(), 0}, false); }

ARCADE_COMPONENT(Rotator) {
  c.field("direction", &Rotator::direction);
  c.field("speed", &Rotator::speed);
}
ARCADE_COMPONENT(rotator) {}
ARCADE_COMPONENT(rotationscript) {}

}  // namespace arcade
