// largebarrel: the large barrel: rolls once, 2 s in ("largebarrel").
#pragma once
#include "stages/obstacles/timedprop.h"

namespace arcade {

class largebarrel : public timedprop<largebarrel> {
public:
  static constexpr const char* state = "largebarrel";
  static constexpr float firstWait = 2;
  static constexpr std::span<const float> pauses{};
};

}  // namespace arcade
