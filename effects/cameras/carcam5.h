// Holds a camera 2 units above and `distance` behind a target along the scene's depth axis, after
// all movement of the frame; the camera keeps its own rotation.
#pragma once
#include "platform/game.h"

namespace arcade {

class carcam5 : public Component {
public:
  Ref<GameObject> lookAt;
  Ref<GameObject> camTransform;
  float distance = 3;  // fixed

  void lateUpdate() override;
};

}  // namespace arcade
