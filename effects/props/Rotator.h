// Turns its object about its own axes by `direction` × `speed` degrees a second.
#pragma once
#include "platform/game.h"

namespace arcade {

class Rotator : public Component {
public:
  Vec3 direction{0, 1, 0};
  float speed = 90;

  void update() override;
};

}  // namespace arcade
