// checkpoint1: a checkpoint of the walking-fighter stages; the fighter entering it makes collisionsmobile respawn at point1.
#pragma once
#include "stages/fighter/collisionsmobile.h"
#include "stages/fighter/checkpointtrigger.h"

namespace arcade {

class checkpoint1 : public checkpointtrigger<collisionsmobile, 1> {};

}  // namespace arcade
