// carenemy1: a destructible `carspeed2` car that explodes and plays the carrier's "dest".
#pragma once
#include "stages/racing/carhandler.h"
#include "stages/racing/carspeed2.h"

namespace arcade {

class carenemy1 : public carhandler<carenemy1, carspeed2> {
public:
  float health = fullHealth;  // the scene may start it lower

  static constexpr bool playsDest = true;
  static constexpr bool explodes = true;
  static constexpr bool removes = true;
};

}  // namespace arcade
