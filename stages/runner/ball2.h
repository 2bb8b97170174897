// ball2: the rolling ball. It rolls forward by itself (S held rolls twice as fast), D and A steer it
// right and left, W jumps from the ground (any contact, from its first step: the stage kit's
// footing). No gate and no hazard of its own; its animation is its own.
#pragma once
#include "stages/kit/controller.h"

namespace arcade {

class ball2 : public kit::controller<ball2> {
public:
  static constexpr kit::Footing footing = kit::Footing::AnyTouch;
  static constexpr float defaultJump = 3;
  static constexpr Vec3 walkAxis{1, 0, 0};  // its steering: sideways
  static constexpr float rollSpeed = 7, fastRollSpeed = 14;
  static inline Vec3 jump{0, 2, 0};

  float Rollspeed = rollSpeed;
  float speed = 5;  // sideways

  void start() override;
  void update() override;
};

}  // namespace arcade
