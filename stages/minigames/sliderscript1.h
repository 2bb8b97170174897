// sliderscript1: the touch timing game. Its on-screen button (`shootarrow`) stops and grades the bar;
// every grade reloads "arrowmobile" 1 s later.
#pragma once
#include "stages/minigames/timinggame.h"

namespace arcade {

class sliderscript1 : public timinggame<sliderscript1> {
public:
  static constexpr bool keyboard = false;
  static constexpr float resetDelay = 1;
  static constexpr const char* sceneName = "arrowmobile";

  void shootarrow() { grade(); }
};

}  // namespace arcade
