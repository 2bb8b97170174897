// sliderscript: registration.
#include "stages/minigames/sliderscript.h"

namespace arcade {

ARCADE_COMPONENT(sliderscript) { registerTimingGame(c); }

}  // namespace arcade
