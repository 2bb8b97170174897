// Registers the race's distance marker.
#include "stages/racing/coursemarker.h"

namespace arcade {

ARCADE_COMPONENT(coursemarker) { c.field("follow", &coursemarker::follow); }

}  // namespace arcade
