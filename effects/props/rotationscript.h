// The up-axis turners `rotator` and `rotationscript`: identical, each turns its object about the
// scene's up axis at 90 × `speed` degrees a second, `speed` set to 1 when it starts.
#pragma once
#include "platform/game.h"

namespace arcade {

class UpTurner : public Component {
public:
  float speed = 1;

  void start() override { speed = 1; }
  void update() override;
};

class rotator : public UpTurner {};
class rotationscript : public UpTurner {};

}  // namespace arcade
