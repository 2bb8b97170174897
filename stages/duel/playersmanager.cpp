// playersmanager: registration.
#include "stages/duel/playersmanager.h"

namespace arcade {

ARCADE_COMPONENT(playersmanager) { c.field("player2", &playersmanager::player2); }

}  // namespace arcade
