// carenemy4: the prize car (`carspeed4`). Its health is class-wide and set once per program run:
// after one has been destroyed, a later race of the same run starts with it used up, so the prize is
// given at once and the first thing touching the car destroys it.
#pragma once
#include "stages/racing/carhandler.h"
#include "stages/racing/carspeed4.h"

namespace arcade {

class carenemy4 : public carhandler<carenemy4, carspeed4> {
public:
  static inline float health = fullHealth;

  static constexpr bool playsDest = false;
  static constexpr bool explodes = true;
  static constexpr bool removes = true;
};

}  // namespace arcade
