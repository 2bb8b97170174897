// Sets the shadow bias of the light on its object every frame.
#pragma once
#include "platform/game.h"

namespace arcade {

class LightImprove : public Component {
public:
  float setBias = -1;

  void update() override;
};

}  // namespace arcade
