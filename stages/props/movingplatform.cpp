// movingplatform: registration.
#include "stages/props/movingplatform.h"

namespace arcade {

ARCADE_COMPONENT(movingplatform) {
  // An unset reference matches no visitor, so that player isn't carried.
  c.field("Player", &movingplatform::Player);
  c.field("Player2", &movingplatform::Player2);
}

}  // namespace arcade
