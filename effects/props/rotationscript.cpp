/*
 * Both registered types inherit this one update and register no fields.
 */
#include "effects/props/rotationscript.h"

namespace arcade {

void UpTurner::update() { gameObject()->rotate({0, 90 * speed * deltaTime(), 0}, false); }

ARCADE_COMPONENT(rotator) {}
ARCADE_COMPONENT(rotationscript) {}

}  // namespace arcade
