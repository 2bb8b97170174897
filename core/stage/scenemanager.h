// scenemanager: wins the stage in every frame in which the stage clock is at 25 seconds or less.
#pragma once
#include "platform/game.h"

namespace arcade {

class scenemanager : public Component {
public:
  static constexpr int threshold = 25;
  void update() override;
};

}  // namespace arcade
