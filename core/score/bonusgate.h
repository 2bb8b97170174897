// The two gates of the two-gate bonus, one template over the grade each gate sets; the first armed
// gate the player passes decides what the receiver pays.
#pragma once
#include "platform/game.h"

namespace arcade {

// The bonus state, declared by scoringscript (`scoringscript::score`, `scoringscript::points`).
struct bonusstate {
  static inline float score = 0;   // 1 armed, 0 spent
  static inline float points = 0;  // 0, or the grade of the gate passed first: 3 pays 100, 2 pays 50
};

template <int Grade>
class bonusgate : public Component, public bonusstate {
public:
  void onTriggerEnter(GameObject& other) override {
    if (other.tag != "Player" || score != 1) return;
    score = 0;
    points = Grade;
  }
};

}  // namespace arcade
