// While enabled, adds (xRotation, yRotation, zRotation) degrees to its object's local angles every
// 0.0167 s of game time, the first time at once. `clickOn` starts one more such repeating call and
// `clickOff` stops them all, as does disabling the component.
#pragma once
#include "platform/game.h"

namespace arcade {

class rotation1 : public Component {
public:
  float xRotation = 0, yRotation = 0, zRotation = 0;

  void onEnable() override;
  void onDisable() override;
  void rotate();
  void clickOn();
  void clickOff();

  static constexpr float kPeriod = 0.0167f;
};

}  // namespace arcade
