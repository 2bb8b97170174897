// pressbutton: registration.
#include "stages/props/pressbutton.h"

namespace arcade {

ARCADE_COMPONENT(pressbutton) {}

}  // namespace arcade
