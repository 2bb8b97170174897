// number1barrel, number2barrel, number3barrel, largebarrel: the timed barrel props, each playing its
// own animation state on its own timetable.
#pragma once
#include "stages/obstacles/timedprop.h"

namespace arcade {

// The single barrel: every 1.1 s, and again one frame later ("barrel").
class number1barrel : public timedprop<number1barrel> {
public:
  static constexpr const char* state = "barrel";
  static constexpr float firstWait = 0;
  static constexpr float pauses[] = {1.1f, 0};
};

// The barrel pair: from 0.4 s, twice every 2 s (1.6 s and 0.4 s apart) ("2barrels").
class number2barrel : public timedprop<number2barrel> {
public:
  static constexpr const char* state = "2barrels";
  static constexpr float firstWait = 0.4f;
  static constexpr float pauses[] = {1.6f, 0.4f};
};

// The three barrels: every 1.2 s ("3barrels").
class number3barrel : public timedprop<number3barrel> {
public:
  static constexpr const char* state = "3barrels";
  static constexpr float firstWait = 1.2f;
  static constexpr float pauses[] = {1.2f};
};

// The large barrel: rolls once, 2 s in ("largebarrel").
class largebarrel : public timedprop<largebarrel> {
public:
  static constexpr const char* state = "largebarrel";
  static constexpr float firstWait = 2;
  static constexpr std::span<const float> pauses{};
};

}  // namespace arcade
