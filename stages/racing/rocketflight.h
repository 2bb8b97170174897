// rocketflight: the flight of a fired rocket. It flies straight ahead from where it was fired, and is
// gone when it enters a car (an object tagged `hits`) or at the end of its life.
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade {

class rocketflight : public Component {
public:
  float speed = 80;  // units per second, well above any car's
  float life = 1.2f; // seconds
  std::string hits = "racer";

  void start() override { destroy(gameObject(), life); }
  void update() override { gameObject()->translate({0, 0, speed * deltaTime()}); }
  // The car sees the same entry in this physics step, so removing at the end of the frame counts it.
  void onTriggerEnter(GameObject& other) override {
    if (other.tag == hits) destroy(gameObject());
  }
};

}  // namespace arcade
