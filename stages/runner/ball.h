// ball: the walker. D and A walk it forward and back and W jumps from the ground, all while its gate
// is open; its hazard `collisions` closes the gate while it puts the walker back, and each walker
// starts with it open. Footing (any contact), jump and walk step are the stage kit's.
#pragma once
#include "core/shared/players.h"
#include "stages/kit/controller.h"

namespace arcade {

class ball : public kit::controller<ball>, public shared::ball {
public:
  static constexpr kit::Footing footing = kit::Footing::AnyTouch;
  static constexpr float defaultJump = 2;
  static constexpr Vec3 walkAxis{0, 0, 1};

  float speed = 3;

  void start() override;
  void update() override;
};

}  // namespace arcade
