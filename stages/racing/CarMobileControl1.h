// CarMobileControl1: the touch car. A touch in the lower half steers: the left third to the left, the
// rest to the right, each touch on its own. On-screen buttons call Fire and Turbo.
#pragma once
#include "stages/racing/racecar.h"

namespace arcade {

class CarMobileControl1 : public racecar<CarMobileControl1> {
public:
  void update() override;
  void Fire() { fire(); }
  // Turbo stays on until a speed-up zone is left or a hit sequence restores the speed.
  void Turbo() { speed = turbo; }
};

}  // namespace arcade
