// carenemy2: a destructible `carspeed3` car that explodes.
#pragma once
#include "stages/racing/carhandler.h"
#include "stages/racing/carspeed3.h"

namespace arcade {

class carenemy2 : public carhandler<carenemy2, carspeed3> {
public:
  float health = fullHealth;  // the scene may start it lower

  static constexpr bool playsDest = false;
  static constexpr bool explodes = true;
  static constexpr bool removes = true;
};

}  // namespace arcade
