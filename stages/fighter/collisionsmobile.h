// collisionsmobile: the hazard of the walking-fighter stages (ballmobile); it loads the best score,
// sparkles, and sends the fighter back to the checkpoint last entered.
#pragma once
#include "core/shared/players.h"
#include "stages/fighter/hazard.h"

namespace arcade {

class collisionsmobile : public hazard<collisionsmobile, shared::ballmobile> {
public:
  static inline int checkpoint = 0;  // last checkpoint reached: 0, 1 (checkpoint1) or 2 (checkpoint2)

  static constexpr bool loadsBest = true;
  static constexpr bool particleLoop = true;
  static constexpr bool armed = true;
  static constexpr bool setsYouloose = true;
  static constexpr bool fullSequence = true;
  static constexpr bool secondPlayer = false;
};

}  // namespace arcade
