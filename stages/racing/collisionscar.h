// collisionscar: a hit zone of the keyboard race; after a hit `CarUserControl` drives on at 10.
#pragma once
#include "stages/racing/CarUserControl.h"
#include "stages/racing/hitzone.h"

namespace arcade {

class collisionscar : public hitzone<collisionscar, CarUserControl> {
public:
  static constexpr float recovery = 10;
  static constexpr float recoveryWait = 1;
};

}  // namespace arcade
