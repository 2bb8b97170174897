// attack: W against the weakest enemy army.
#include "stages/battle/attack.h"
#include "core/controls/controls.h"

#include "stages/battle/enemytroopscounter.h"
#include "stages/battle/troopscounter.h"

namespace arcade {

void attack::update() {
  if (controls::pressed(controls::Action::Attack)) battle();
}

void attack::battle() { battleAgainst<enemytroopscounter>(); }

ARCADE_COMPONENT(attack) { c.method("battle", &attack::battle); }

}  // namespace arcade
