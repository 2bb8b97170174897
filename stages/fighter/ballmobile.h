// ballmobile: the walking fighter. Walks right and left on held keys and buttons, jumps from "ground".
//   D / A walk, W jumps; with threeD::three set: up / down arrows walk, A jumps; R reloads the stage.
#pragma once
#include "core/shared/players.h"
#include "stages/fighter/fighter.h"

namespace arcade {

class ballmobile : public fighter<ballmobile, shared::ballmobile> {
public:
  static constexpr Walking walking = Walking::OnCommand;
  static constexpr Footing footing = Footing::Ground;
  static constexpr bool threeDKeys = true;
  static constexpr bool hitFlag = true;
  static constexpr float defaultJump = 1;
};

}  // namespace arcade
