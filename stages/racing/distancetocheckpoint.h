// distancetocheckpoint, distancetocheckpoint1, distancetocheckpoint2: the distance to the checkpoint
// along one axis, and the text shown once it is passed.
#pragma once
#include "stages/racing/distancedisplay.h"

namespace arcade {

// Along x; "Finish!" once passed.
class distancetocheckpoint : public distancedisplay<distancetocheckpoint> {
public:
  static constexpr int axis = 0;
  static constexpr const char* finish = "Finish!";
};

// The height left (y); it has no finish text.
class distancetocheckpoint1 : public distancedisplay<distancetocheckpoint1> {
public:
  static constexpr int axis = 1;
  static constexpr const char* finish = nullptr;
};

// Along x; "Finish !" once passed.
class distancetocheckpoint2 : public distancedisplay<distancetocheckpoint2> {
public:
  static constexpr int axis = 0;
  static constexpr const char* finish = "Finish !";
};

}  // namespace arcade
