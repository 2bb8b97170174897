// Registers the goal triggers of the stage chain.
#include "core/stage/CupScript.h"

namespace arcade {

ARCADE_COMPONENT(CupScript6) { registerGoalTrigger(c); }
ARCADE_COMPONENT(CupScript2) { registerGoalTrigger(c); }
ARCADE_COMPONENT(CupScript3) { registerGoalTrigger(c); }
ARCADE_COMPONENT(CupScript4) { registerGoalTrigger(c); }
ARCADE_COMPONENT(CupScript) { registerGoalTrigger(c); }

}  // namespace arcade
