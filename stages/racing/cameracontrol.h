// cameracontrol: the camera rig of the keyboard race; it follows `CarUserControl`.
#pragma once
#include "stages/racing/CarUserControl.h"
#include "stages/racing/camerarig.h"

namespace arcade {

class cameracontrol : public camerarig<cameracontrol, CarUserControl> {};

}  // namespace arcade
