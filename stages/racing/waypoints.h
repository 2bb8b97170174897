// waypoints: route 1 of the computer cars.
#pragma once
#include "stages/racing/route.h"

namespace arcade {

class waypoints : public route<waypoints> {};

}  // namespace arcade
