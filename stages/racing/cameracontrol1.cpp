// Registers the camera rig of the touch race.
#include "stages/racing/cameracontrol1.h"

namespace arcade {

ARCADE_COMPONENT(cameracontrol1) { registerCamerarig(c); }

}  // namespace arcade
