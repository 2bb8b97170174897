// First-person walking: the movement axes move the character along its own axes, left shift
// sprints; the cursor is locked at start and released by escape.
#pragma once
#include "platform/game.h"

namespace arcade {

class CharacterController : public Component {
public:
  float speed = 10;          // units per second per unit of axis input
  float sprintSpeed = 1000;  // while left shift is held

  void start() override;
  void update() override;
};

}  // namespace arcade
