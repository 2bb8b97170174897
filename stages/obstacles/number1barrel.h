// number1barrel: the single barrel: every 1.1 s, and again one frame later ("barrel").
#pragma once
#include "stages/obstacles/timedprop.h"

namespace arcade {

class number1barrel : public timedprop<number1barrel> {
public:
  static constexpr const char* state = "barrel";
  static constexpr float firstWait = 0;
  static constexpr float pauses[] = {1.1f, 0};
};

}  // namespace arcade
