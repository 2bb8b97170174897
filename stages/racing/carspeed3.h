// carspeed3: computer cars on route `waypoints2` at 34 units per second.
#pragma once
#include "stages/racing/driver.h"
#include "stages/racing/waypoints2.h"

namespace arcade {

class carspeed3 : public driver<carspeed3, waypoints2> {
public:
  static constexpr float startSpeed = 34;
  static inline float speed = startSpeed;
};

}  // namespace arcade
