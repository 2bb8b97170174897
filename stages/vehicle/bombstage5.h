// bombstage5: the gear vehicle. It drives forward by itself at `speed` (held within [3, 21]), shifts
// gears up and down (each shift moves the speed by 1 and the gauge by 10), steers sideways at 7 units
// per second on held keys and buttons, which add up.
//   W up-shift (restarts the exhaust smoke), S down-shift, D / A steer, R reloads the stage; the gear
//   buttons shift even while the gate is closed.
#pragma once
#include "core/stage/gate.h"
#include "platform/game.h"
#include "stages/kit/heldbuttons.h"

namespace arcade {

class bombstage5 : public kit::heldbuttons<Component, controls::Action::SteerLeft, controls::Action::SteerRight> {
public:
  static inline bool input = true;  // its input gate
  static inline const Gate inputGate{input, ShutBy::Countdown};
  static inline float speed = 3;
  static constexpr float kMinSpeed = 3, kMaxSpeed = 21, kSteer = 7;

  float gears = 1;
  Ref<GameObject> smokeeffect;  // exhaust smoke, restarted on a key or button up-shift
  Ref<GameObject> gearup, geardown;  // objects whose first sound plays on a shift; the vehicle's own first / second when unset

  void start() override;
  void update() override;

  void gearupbutton();
  void geardownbutton();
  void speedup();
  void speeddown();

private:
  void upShiftWithSmoke();
  void shift(int step);
};

}  // namespace arcade
