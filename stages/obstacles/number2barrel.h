// number2barrel: the barrel pair: from 0.4 s, twice every 2 s (1.6 s and 0.4 s apart) ("2barrels").
#pragma once
#include "stages/obstacles/timedprop.h"

namespace arcade {

class number2barrel : public timedprop<number2barrel> {
public:
  static constexpr const char* state = "2barrels";
  static constexpr float firstWait = 0.4f;
  static constexpr float pauses[] = {1.6f, 0.4f};
};

}  // namespace arcade
