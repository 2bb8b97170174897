// threeD: the 3D-view marker; once a scene holding it has started, the fighter uses its arrow-key map.
#pragma once
#include "platform/game.h"

namespace arcade {

class threeD : public Component {
public:
  static inline bool three = false;  // set for the rest of the run

  void start() override { three = true; }
};

}  // namespace arcade
