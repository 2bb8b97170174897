// collisionstage6: the hazard of the standing-fighter stages (ballstage6); the fighter always goes
// back to `point`, and a second object (`player2`) back to `pointplayer`.
#pragma once
#include "stages/fighter/ballstage6.h"
#include "stages/fighter/hazard.h"

namespace arcade {

class collisionstage6 : public hazard<collisionstage6, ballstage6> {
public:
  static inline int checkpoint = 0;  // zeroed at start; no checkpoint trigger raises it

  static constexpr bool loadsBest = false;
  static constexpr bool particleLoop = true;
  static constexpr bool armed = true;
  static constexpr bool setsYouloose = false;
  static constexpr bool fullSequence = true;
  static constexpr bool secondPlayer = true;
};

}  // namespace arcade
