// Registers the player's army counter.
#include "stages/battle/troopscounter.h"

namespace arcade {

ARCADE_COMPONENT(troopscounter) { registerArmyCounter(c); }

}  // namespace arcade
