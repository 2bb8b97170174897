// pointsnotdestroy: the score panel that survives scene loads.
#pragma once
#include "platform/game.h"

namespace arcade {

class pointsnotdestroy : public Component {
public:
  static inline bool canvas = false;  // the surviving score panel stays shown
};

}  // namespace arcade
