// Walks its object on the movement axes, relative to where the main camera looks at it (or to the
// scene's forward axis), and turns it toward where it walks: 99 % of a turn in `rotationDamping`
// seconds, whatever the frame rate.
#pragma once
#include <functional>

#include "platform/game.h"

namespace arcade {

class PlayerMove : public Component {
public:
  float speed = 5;
  bool worldDirection = false;
  bool rotatePlayer = true;
  float rotationDamping = 0.5f;  // seconds
  // Run when space or return is pressed; nothing in the game sets them.
  std::function<void()> spaceAction, enterAction;

  void update() override;

  // The share of the remaining turn done in a frame of `dt` seconds.
  static float turnShare(float dt, float damping);
};

}  // namespace arcade
