// ball: the walker. D and A walk it forward and back and W jumps from the ground, all while its gate
// is open; its hazard `collisions` closes the gate while it puts the walker back, and each walker
// starts with it open.
#pragma once
#include "core/shared/players.h"
#include "stages/runner/grounded.h"

namespace arcade {

class ball : public grounded, public shared::ball {
public:
  float speed = 3;
  float jumpForce = 2;

  void start() override;
  void update() override;
};

}  // namespace arcade
