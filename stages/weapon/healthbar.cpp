// Registers the static health bar.
#include "stages/weapon/healthbar.h"

namespace arcade {

ARCADE_COMPONENT(healthbar) {
  c.field("hitpoint", &healthbar::hitpoint);
  c.field("maxHitpoint", &healthbar::maxHitpoint);
  c.field<Ref<GameObject>>("currentHealthbar", &healthbar::currentHealthbar);
}

}  // namespace arcade
