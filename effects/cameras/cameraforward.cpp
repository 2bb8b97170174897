/*
 * Moves its object 0.0015 units per frame, about 0.09 units per second at 60 frames, and stores
 * its animator at start in a field shared by all instances.
 */
#include "effects/cameras/cameraforward.h"

namespace arcade {

void cameraforward::start() { anim = gameObject()->animator.get(); }

void cameraforward::update() { gameObject()->translate({0.0015f, 0, 0}); }

ARCADE_COMPONENT(cameraforward) { c.global("anim", &cameraforward::anim); }

}  // namespace arcade
