// collisionsmobile1: the hazard of the auto-walking stages (ballmobile2). It has no hit flag: every
// entry is a hit, so two of them touched within the short sequence take two hearts.
#pragma once
#include "stages/fighter/ballmobile2.h"
#include "stages/fighter/hazard.h"

namespace arcade {

class collisionsmobile1 : public hazard<collisionsmobile1, ballmobile2> {
public:
  static inline int checkpoint = 0;  // last checkpoint reached: 0, 1 (checkpointscene2) or 2 (checkpoint3)

  static constexpr bool loadsBest = false;
  static constexpr bool particleLoop = false;
  static constexpr bool armed = false;
  static constexpr bool setsYouloose = false;
  static constexpr bool fullSequence = false;
  static constexpr bool secondPlayer = false;
};

}  // namespace arcade
