// ballmobile2: registration of the auto-walking fighter.
#include "stages/fighter/ballmobile2.h"

namespace arcade {

ARCADE_COMPONENT(ballmobile2) {
  registerFighter(c, true);
  c.global("speed2", &ballmobile2::speed2);
  c.global("speed3", &ballmobile2::speed3);
}

}  // namespace arcade
