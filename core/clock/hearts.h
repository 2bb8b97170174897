// hearts: the three hearts of a stage and their icons.
#pragma once
#include "platform/game.h"

namespace arcade {

class hearts : public Component {
public:
  static inline int health = 0;  // hearts left; -1 once they ran out and the countdown is open

  static constexpr int full = 3;

  Ref<GameObject> heart1, heart2, heart3;

  void start() override;
  void update() override;
};

}  // namespace arcade
