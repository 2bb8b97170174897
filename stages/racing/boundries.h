// boundriesx, boundriesy (the keyboard race) and boundriesx1, boundriesy1 (the touch race): the road's
// left (x) and right (y) edges; each blocks its car's steering toward it and the camera rig's pan.
#pragma once
#include "stages/racing/CarMobileControl1.h"
#include "stages/racing/CarUserControl.h"
#include "stages/racing/boundary.h"
#include "stages/racing/cameracontrol.h"
#include "stages/racing/cameracontrol1.h"

namespace arcade {

class boundriesx : public boundary<boundriesx, cameracontrol> {
public:
  static float& steering() { return CarUserControl::speedx; }
};

class boundriesy : public boundary<boundriesy, cameracontrol> {
public:
  static float& steering() { return CarUserControl::speedy; }
};

class boundriesx1 : public boundary<boundriesx1, cameracontrol1> {
public:
  static float& steering() { return CarMobileControl1::speedx; }
};

class boundriesy1 : public boundary<boundriesy1, cameracontrol1> {
public:
  static float& steering() { return CarMobileControl1::speedy; }
};

}  // namespace arcade
