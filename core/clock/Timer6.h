// Timer6: shows the best remaining time of the runner stages, which their finish lines set.
#pragma once
#include "platform/game.h"

namespace arcade {

class Timer6 : public Component {
public:
  static inline int highscore = 0;

  Ref<GameObject> score;  // its label

  void update() override { setText(score.get(), "HighScore : " + formatNumber(highscore)); }
};

}  // namespace arcade
