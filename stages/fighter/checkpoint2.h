// checkpoint2: a checkpoint of the walking-fighter stages; the fighter entering it makes collisionsmobile respawn at point2.
#pragma once
#include "stages/fighter/collisionsmobile.h"
#include "stages/fighter/checkpointtrigger.h"

namespace arcade {

class checkpoint2 : public checkpointtrigger<collisionsmobile, 2> {};

}  // namespace arcade
