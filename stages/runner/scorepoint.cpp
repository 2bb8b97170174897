// Registers the finish lines.
#include "stages/runner/scorepoint.h"

namespace arcade {

ARCADE_COMPONENT(scorepoint) {}
ARCADE_COMPONENT(scorepoint1) { c.method("ResetScene", &scorepoint1::ResetScene); }

}  // namespace arcade
