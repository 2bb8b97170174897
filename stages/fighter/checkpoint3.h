// checkpoint3: a checkpoint of the auto-walking stages; the fighter entering it makes collisionsmobile1 respawn at point2.
#pragma once
#include "stages/fighter/collisionsmobile1.h"
#include "stages/fighter/checkpointtrigger.h"

namespace arcade {

class checkpoint3 : public checkpointtrigger<collisionsmobile1, 2> {};

}  // namespace arcade
