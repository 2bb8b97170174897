// Registers the thirty enemy army counters.
#include "stages/battle/enemytroopscounter.h"

namespace arcade {

// Binds each enemy army class to the engine through the one shared registerArmyCounter, which
// learns the class from the type of c. The label field, the three class-wide numbers and the
// counting coroutine get the same names in each class, yet refer to that class's own members. The
// name "troopsplus" has to match the string that start() and update() pass when they start and
// stop the counting. A class added to the header needs its own line here to get these bindings.
ARCADE_COMPONENT(enemytroopscounter) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter1) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter2) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter3) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter4) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter5) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter6) { registerArmyCounter(c); }
// mouseclick's battle() attacks this army and reads troops and position straight from the class,
// not through the names registered here.
ARCADE_COMPONENT(enemytroopscounter7) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter8) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter9) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter10) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter11) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter12) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter13) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter14) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter15) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter16) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter17) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter18) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter19) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter20) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter21) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter22) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter23) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter24) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter25) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter26) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter27) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter28) { registerArmyCounter(c); }
ARCADE_COMPONENT(enemytroopscounter29) { registerArmyCounter(c); }

}  // namespace arcade
