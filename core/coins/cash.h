// cash: the operator earnings counter, stored every frame.
#pragma once
#include "platform/game.h"

namespace arcade {

class cash : public Component {
public:
  static inline float earnings = 0;  // operator earnings, in currency units
};

}  // namespace arcade
