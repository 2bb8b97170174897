// Registers the camera rig of the keyboard race.
#include "stages/racing/cameracontrol.h"

namespace arcade {

ARCADE_COMPONENT(cameracontrol) { registerCamerarig(c); }

}  // namespace arcade
