// CarUserControl: the keyboard car. W fires a rocket, D and A steer, S held is turbo.
#pragma once
#include "stages/racing/racecar.h"

namespace arcade {

class CarUserControl : public racecar<CarUserControl> {
public:
  void update() override;
};

}  // namespace arcade
