// sliderscript: the keyboard timing game. W stops and grades the bar, Q lets it sweep again; every
// grade reloads "bombscene3" 2 s later.
#pragma once
#include "stages/minigames/timinggame.h"

namespace arcade {

class sliderscript : public timinggame<sliderscript> {
public:
  static constexpr bool keyboard = true;
  static constexpr float resetDelay = 2;
  static constexpr const char* sceneName = "bombscene3";
};

}  // namespace arcade
