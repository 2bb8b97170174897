// collisionscar1: a hit zone of the touch race; after a hit `CarMobileControl1` drives on at 19.
#pragma once
#include "stages/racing/CarMobileControl1.h"
#include "stages/racing/hitzone.h"

namespace arcade {

class collisionscar1 : public hitzone<collisionscar1, CarMobileControl1> {
public:
  static constexpr float recovery = 19;
  static constexpr float recoveryWait = 0;
};

}  // namespace arcade
