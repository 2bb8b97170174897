// carenemy: a destructible car on route 1; destroyed, it stops every `carspeed1` car and stays where it is.
#pragma once
#include "stages/racing/carhandler.h"
#include "stages/racing/carspeed1.h"

namespace arcade {

class carenemy : public carhandler<carenemy, carspeed1> {
public:
  float health = fullHealth;  // the scene may start it lower

  static constexpr bool playsDest = true;
  static constexpr bool explodes = false;
  static constexpr bool removes = false;
};

}  // namespace arcade
