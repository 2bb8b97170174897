// LevelControlScript: the one live stage controller; ends a stage as won or lost and moves on.
#pragma once
#include "platform/game.h"

namespace arcade {

class LevelControlScript : public Component {
public:
  static inline Ref<LevelControlScript> instance;

  void youWin();
  void youLose();
};

}  // namespace arcade
