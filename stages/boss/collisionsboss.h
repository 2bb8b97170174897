// collisionsboss: a hazard of the kicking boss's stage; it hits `bombboss`.
#pragma once
#include "stages/boss/bombboss.h"
#include "stages/boss/bosshazard.h"

namespace arcade {

class collisionsboss : public bosshazard<collisionsboss, bombboss> {};

}  // namespace arcade
