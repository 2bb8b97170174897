// checkpointscene2: a checkpoint of the auto-walking stages; the fighter entering it makes collisionsmobile1 respawn at point1.
#pragma once
#include "stages/fighter/collisionsmobile1.h"
#include "stages/fighter/checkpointtrigger.h"

namespace arcade {

class checkpointscene2 : public checkpointtrigger<collisionsmobile1, 1> {};

}  // namespace arcade
