// waypoints2: route 2 of the computer cars.
#pragma once
#include "stages/racing/route.h"

namespace arcade {

class waypoints2 : public route<waypoints2> {};

}  // namespace arcade
