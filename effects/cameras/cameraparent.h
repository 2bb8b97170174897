// Rides along: keeps its object under `Cube1` (keeping its world placement) and marks the player as
// sitting in the car.
#pragma once
#include "core/shared/racing.h"
#include "platform/game.h"

namespace arcade {

class cameraparent : public Component {
public:
  Ref<GameObject> Cube1;

  void update() override;
};

}  // namespace arcade
