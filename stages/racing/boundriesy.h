// boundriesy: the right edge of the keyboard race's road; it blocks `CarUserControl.speedy`.
#pragma once
#include "stages/racing/CarUserControl.h"
#include "stages/racing/cameracontrol.h"
#include "stages/racing/boundary.h"

namespace arcade {

class boundriesy : public boundary<boundriesy, cameracontrol> {
public:
  static float& steering() { return CarUserControl::speedy; }
};

}  // namespace arcade
