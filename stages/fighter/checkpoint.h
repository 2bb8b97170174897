// checkpoint1, checkpoint2 (the walking-fighter stages, for collisionsmobile) and checkpointscene2,
// checkpoint3 (the auto-walking stages, for collisionsmobile1): the fighter entering one makes its
// stage's hazard respawn it at point1 or point2.
#pragma once
#include "stages/fighter/checkpointtrigger.h"
#include "stages/fighter/collisionsmobile.h"
#include "stages/fighter/collisionsmobile1.h"

namespace arcade {

class checkpoint1 : public checkpointtrigger<collisionsmobile, 1> {};
class checkpoint2 : public checkpointtrigger<collisionsmobile, 2> {};
class checkpointscene2 : public checkpointtrigger<collisionsmobile1, 1> {};
class checkpoint3 : public checkpointtrigger<collisionsmobile1, 2> {};

}  // namespace arcade
