// boundriesy1: the right edge of the touch race's road; it blocks `CarMobileControl1.speedy`.
#pragma once
#include "stages/racing/CarMobileControl1.h"
#include "stages/racing/cameracontrol1.h"
#include "stages/racing/boundary.h"

namespace arcade {

class boundriesy1 : public boundary<boundriesy1, cameracontrol1> {
public:
  static float& steering() { return CarMobileControl1::speedy; }
};

}  // namespace arcade
