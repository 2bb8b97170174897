// pauseit: pause and resume buttons on the game's time scale.
#pragma once
#include "platform/game.h"

namespace arcade {

class pauseit : public Component {
public:
  void pausebutton();
  void unpausebutton();
};

}  // namespace arcade
