/*
 * Works out the direction to the target anew at each use, so a moving target is followed unless
 * JustOnStart is set; without a target the rotation stays as it is.
 */
#include "effects/hitpoints/AlwaysFace.h"

namespace arcade {

// Target must be set here; both callers check it first.
Quat AlwaysFace::facing() const { return lookRotation(Target->position() - gameObject()->position()); }

void AlwaysFace::start() {
  if (Target) gameObject()->setRotation(facing());
}

void AlwaysFace::fixedUpdate() {
  if (!Target || JustOnStart) return;
  gameObject()->setRotation(lerpRotation(gameObject()->rotation(), facing(), Speed * deltaTime()));
}

ARCADE_COMPONENT(AlwaysFace) {
  c.field("Target", &AlwaysFace::Target);
  c.field("Speed", &AlwaysFace::Speed);
  c.field("JustOnStart", &AlwaysFace::JustOnStart);
}

}  // namespace arcade
