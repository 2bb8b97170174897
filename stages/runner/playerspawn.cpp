// Registers the key-sequence watchers.
#include "stages/runner/playerspawn.h"

namespace arcade {

ARCADE_COMPONENT(playerspawn) {}
ARCADE_COMPONENT(playerspawn1) {}
ARCADE_COMPONENT(playerspawn2) {}
ARCADE_COMPONENT(playerspawn3) {}
ARCADE_COMPONENT(playerspawn4) {}
ARCADE_COMPONENT(playerspawn5) {}

}  // namespace arcade
