// hearts: the three hearts of a stage and their icons.
#pragma once
#include "platform/game.h"

namespace arcade {

class hearts : public Component {
public:
  static inline int health = 0;  // hearts left; -1 once they ran out and the countdown is open
};

}  // namespace arcade
