// carenemy3: a destructible car on route 1 that explodes; it stops every `carspeed1` car.
#pragma once
#include "stages/racing/carhandler.h"
#include "stages/racing/carspeed1.h"

namespace arcade {

class carenemy3 : public carhandler<carenemy3, carspeed1> {
public:
  float health = fullHealth;  // the scene may start it lower

  static constexpr bool playsDest = false;
  static constexpr bool explodes = true;
  static constexpr bool removes = true;
};

}  // namespace arcade
