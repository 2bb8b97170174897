// Turning props. `Rotator` turns about its own axes by `direction` × `speed` degrees a second;
// `rotator` and `rotationscript` turn about the scene's up axis at 90 degrees a second.
#pragma once
#include "platform/game.h"

namespace arcade {

class Rotator : public Component {
public:
  Vec3 direction{0, 1, 0};
  float speed = 90;

  void update() override;
};

class UpTurner : public Component {
public:
  float speed = 1;

  void start() override { speed = 1; }
  void update() override;
};

class rotator : public UpTurner {};
class rotationscript : public UpTurner {};

}  // namespace arcade
