// minipoints: clears pointsnotdestroy.canvas at start.
#include "core/score/minipoints.h"

#include "core/score/pointsnotdestroy.h"

namespace arcade {

void minipoints::start() { pointsnotdestroy::canvas = false; }

ARCADE_COMPONENT(minipoints) {}

}  // namespace arcade
