// soccerball: the ball's bounce across the path: 11 s in ("soccerball").
#pragma once
#include "stages/obstacles/timedprop.h"

namespace arcade {

class soccerball : public timedprop<soccerball> {
public:
  static constexpr const char* state = "soccerball";
  static constexpr float firstWait = 11;
  static constexpr std::span<const float> pauses{};
};

}  // namespace arcade
