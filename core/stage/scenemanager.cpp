// The clock-threshold winner of the survival stages.
#include "core/stage/scenemanager.h"

#include "core/stage/rules.h"

namespace arcade {

void scenemanager::update() { stage::winWhenTheClockShows(threshold); }

ARCADE_COMPONENT(scenemanager) {}

}  // namespace arcade
