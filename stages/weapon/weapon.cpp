// Registers the auto-firing weapons.
#include "stages/weapon/weapon.h"

namespace arcade {

ARCADE_COMPONENT(weapon) { registerWeapon(c); }
ARCADE_COMPONENT(weapon2) { registerWeapon(c); }

}  // namespace arcade
