// carspeed2: computer cars on route `waypoints2` at 30 units per second.
#pragma once
#include "stages/racing/driver.h"
#include "stages/racing/waypoints2.h"

namespace arcade {

class carspeed2 : public driver<carspeed2, waypoints2> {
public:
  static constexpr float startSpeed = 30;
  static inline float speed = startSpeed;
};

}  // namespace arcade
