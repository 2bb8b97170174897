// number3barrel: the three barrels: every 1.2 s ("3barrels").
#pragma once
#include "stages/obstacles/timedprop.h"

namespace arcade {

class number3barrel : public timedprop<number3barrel> {
public:
  static constexpr const char* state = "3barrels";
  static constexpr float firstWait = 1.2f;
  static constexpr float pauses[] = {1.2f};
};

}  // namespace arcade
