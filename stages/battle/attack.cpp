// attack: W against the weakest enemy army.
#include "stages/battle/attack.h"

#include "stages/battle/enemytroopscounter.h"
#include "stages/battle/troopscounter.h"

namespace arcade {

void attack::update() {
  if (keyDown(Key::W)) battle();
}

void attack::battle() { battleAgainst<enemytroopscounter>(); }

ARCADE_COMPONENT(attack) { c.method("battle", &attack::battle); }

}  // namespace arcade
