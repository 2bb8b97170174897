// boundriesx: the left edge of the keyboard race's road; it blocks `CarUserControl.speedx`.
#pragma once
#include "stages/racing/CarUserControl.h"
#include "stages/racing/cameracontrol.h"
#include "stages/racing/boundary.h"

namespace arcade {

class boundriesx : public boundary<boundriesx, cameracontrol> {
public:
  static float& steering() { return CarUserControl::speedx; }
};

}  // namespace arcade
