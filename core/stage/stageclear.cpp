// Registers the race finish trigger.
#include "core/stage/stageclear.h"

namespace arcade {

ARCADE_COMPONENT(stageclear) { registerGoalTrigger(c); }

}  // namespace arcade
