// twoplayers: registration.
#include "stages/duel/twoplayers.h"

namespace arcade {

ARCADE_COMPONENT(twoplayers) { c.global("players", &twoplayers::players); }

}  // namespace arcade
