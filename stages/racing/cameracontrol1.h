// cameracontrol1: the camera rig of the touch race; it follows `CarMobileControl1`.
#pragma once
#include "stages/racing/CarMobileControl1.h"
#include "stages/racing/camerarig.h"

namespace arcade {

class cameracontrol1 : public camerarig<cameracontrol1, CarMobileControl1> {};

}  // namespace arcade
