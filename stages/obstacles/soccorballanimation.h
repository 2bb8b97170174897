// soccorballanimation: the ball's flight: 10 s in ("sballfly").
#pragma once
#include "stages/obstacles/timedprop.h"

namespace arcade {

class soccorballanimation : public timedprop<soccorballanimation> {
public:
  static constexpr const char* state = "sballfly";
  static constexpr float firstWait = 10;
  static constexpr std::span<const float> pauses{};
};

}  // namespace arcade
