// ballstage6: the standing fighter. It only jumps (W or the jump button); a "ground" floor gives a
// jump of 3 x (0, 2, 0), a "ground2" floor 2 x and keeps it walking on the spot; R reloads the stage.
#pragma once
#include "stages/fighter/fighter.h"

namespace arcade {

class ballstage6 : public fighter<ballstage6, shared::controllerfields<ballstage6>> {
public:
  static constexpr Walking walking = Walking::None;
  static constexpr Footing footing = Footing::FloorTags;
  static constexpr bool threeDKeys = false;
  static constexpr bool hitFlag = true;
  static constexpr float defaultJump = 1;
};

}  // namespace arcade
