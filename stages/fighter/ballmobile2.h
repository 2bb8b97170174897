// ballmobile2: the auto-walking fighter. Walks forward at `speed` while its gate is open; the right
// command (button or D) adds `speed2`, the left command (button or A) adds `speed3`; W jumps from any
// contact; R reloads the stage.
#pragma once
#include "core/stage/gate.h"
#include "stages/fighter/fighter.h"

namespace arcade {

class ballmobile2 : public fighter<ballmobile2, shared::controllerfields<ballmobile2>> {
public:
  static inline const Gate inputGate{input, ShutBy::Countdown};
  static inline float speed2 = 0;  // added pace of the right command
  static inline float speed3 = 0;  // added pace of the left command (negative: slower)

  static constexpr Walking walking = Walking::Forward;
  static constexpr Footing footing = Footing::AnyContact;
  static constexpr bool threeDKeys = false;
  static constexpr bool hitFlag = false;
  static constexpr float defaultJump = 3;
  static void startPaces() {
    speed3 = -2;
    speed2 = 2;
  }
};

}  // namespace arcade
