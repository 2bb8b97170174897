// deactivater: hides two objects every frame once the score-addition marker has run.
#pragma once
#include "platform/game.h"

namespace arcade {

class deactivater : public Component {
public:
  Ref<GameObject> deactivate, deactivate2;

  void update() override;
};

}  // namespace arcade
