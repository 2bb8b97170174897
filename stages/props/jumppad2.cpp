// jumppad2: the reset pad.
#include "stages/props/jumppad2.h"

#include "stages/props/jumppad.h"
#include "stages/props/jumppad1.h"

namespace arcade {

void jumppad2::onCollisionEnter(const Collision&) {
  jumppad::jumpscount = 0;
  jumppad1::jumpscount = 0;
}

ARCADE_COMPONENT(jumppad2) {}

}  // namespace arcade
