// healthbar: a static health bar, scaled once at start to its hit points out of the most it holds.
#pragma once
#include "platform/game.h"

namespace arcade {

class healthbar : public Component {
public:
  float hitpoint = 150;
  float maxHitpoint = 150;
  Ref<GameObject> currentHealthbar;

  void start() override {
    if (ARCADE_ASSERT(currentHealthbar)) currentHealthbar->setLocalScale({hitpoint / maxHitpoint, 1, 1});
  }
};

}  // namespace arcade
