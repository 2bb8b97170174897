// carspeed4: computer cars on route `waypoints2` at 26 units per second.
#pragma once
#include "stages/racing/driver.h"
#include "stages/racing/waypoints2.h"

namespace arcade {

class carspeed4 : public driver<carspeed4, waypoints2> {
public:
  static constexpr float startSpeed = 26;
  static inline float speed = startSpeed;
};

}  // namespace arcade
