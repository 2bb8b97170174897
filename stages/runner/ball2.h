// ball2: the rolling ball. It rolls forward by itself (S held rolls twice as fast), D and A steer it
// right and left, W jumps from the ground. No gate and no hazard of its own.
#pragma once
#include "stages/runner/grounded.h"

namespace arcade {

class ball2 : public grounded {
public:
  static constexpr float rollSpeed = 7, fastRollSpeed = 14;
  static inline Vec3 jump{0, 2, 0};

  float Rollspeed = rollSpeed;
  float speed = 5;  // sideways
  float jumpForce = 3;

  void start() override;
  void update() override;
};

}  // namespace arcade
