// carspeed1: computer cars on route `waypoints` at 35 units per second.
#pragma once
#include "stages/racing/driver.h"
#include "stages/racing/waypoints.h"

namespace arcade {

class carspeed1 : public driver<carspeed1, waypoints> {
public:
  static constexpr float startSpeed = 35;
  static inline float speed = startSpeed;
};

}  // namespace arcade
