// Glides its camera toward one of a list of preset views, every physics step: the position by
// `Speed` and the rotation by `RotateSpeed` of the remaining way per second, so it slows as it nears
// the view. Changing `CameraViewNum` starts a new glide from wherever the camera is.
#pragma once
#include <vector>

#include "platform/game.h"

namespace arcade {

class CameraScript : public Component {
public:
  std::vector<Ref<GameObject>> CameraViews;
  int CameraViewNum = 0;  // held within the list
  float Speed = 1;
  float RotateSpeed = 1;

  void fixedUpdate() override;
};

}  // namespace arcade
