// distancetocheckpoint1: the height left to the checkpoint (y); it has no finish text.
#pragma once
#include "stages/racing/distancedisplay.h"

namespace arcade {

class distancetocheckpoint1 : public distancedisplay<distancetocheckpoint1> {
public:
  static constexpr int axis = 1;
  static constexpr const char* finish = nullptr;
};

}  // namespace arcade
