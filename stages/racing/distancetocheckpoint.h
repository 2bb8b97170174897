// distancetocheckpoint: the distance along x to the checkpoint, "Finish!" once it is passed.
#pragma once
#include "stages/racing/distancedisplay.h"

namespace arcade {

class distancetocheckpoint : public distancedisplay<distancetocheckpoint> {
public:
  static constexpr int axis = 0;
  static constexpr const char* finish = "Finish!";
};

}  // namespace arcade
