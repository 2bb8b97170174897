// carspeed: drives its object straight ahead at 10 units per second (traffic without a route).
#pragma once
#include "platform/game.h"

namespace arcade {

class carspeed : public Component {
public:
  float speed = 10;

  void start() override { speed = 10; }
  void update() override { gameObject()->translate({0, 0, speed * deltaTime()}); }
};

}  // namespace arcade
