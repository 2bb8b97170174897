// Registers the stage-number counting switches.
#include "core/stage/leevelscript.h"

namespace arcade {

ARCADE_COMPONENT(leevelscript) { c.global("minigames", &leevelscript::minigames); }
ARCADE_COMPONENT(minigameson) {}
ARCADE_COMPONENT(minigamesoff) {}

}  // namespace arcade
