// boundriesx1: the left edge of the touch race's road; it blocks `CarMobileControl1.speedx`.
#pragma once
#include "stages/racing/CarMobileControl1.h"
#include "stages/racing/cameracontrol1.h"
#include "stages/racing/boundary.h"

namespace arcade {

class boundriesx1 : public boundary<boundriesx1, cameracontrol1> {
public:
  static float& steering() { return CarMobileControl1::speedx; }
};

}  // namespace arcade
