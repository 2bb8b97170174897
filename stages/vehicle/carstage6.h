// carstage6: the gearless car of the mini-game. It always rolls forward at `speed`; D and the right
// button drive faster (+speed each), A and the left button slower (-speed/2 each), so it never goes
// backwards. R reloads the stage.
#pragma once
#include "platform/game.h"
#include "stages/kit/heldbuttons.h"

namespace arcade {

class carstage6 : public kit::heldbuttons<Component, controls::Action::SteerLeft, controls::Action::SteerRight> {
public:
  static inline float speed = 3;
  static inline bool input = true;

  void start() override;
  void update() override;
};

}  // namespace arcade
