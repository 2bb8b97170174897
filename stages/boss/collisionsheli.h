// collisionsheli: a hazard of the helicopter's stage; it hits `bombboss1`.
#pragma once
#include "stages/boss/bombboss1.h"
#include "stages/boss/bosshazard.h"

namespace arcade {

class collisionsheli : public bosshazard<collisionsheli, bombboss1> {};

}  // namespace arcade
