// coursemarker: carries the distance display in a race. The cars drive along the scene's z axis and
// the display measures along x, so the marker stands at the followed car's z, on the x axis.
#pragma once
#include "platform/game.h"

namespace arcade {

class coursemarker : public Component {
public:
  Ref<GameObject> follow;

  void update() override {
    if (GameObject* car = follow.get()) gameObject()->setPosition({car->position().z, 0, 0});
  }
};

}  // namespace arcade
