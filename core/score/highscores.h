// highscores: shows the running score, which carries from stage to stage.
#pragma once
#include "platform/game.h"

namespace arcade {

class highscores : public Component {
public:
  static inline float highscore = 0;  // running score

  Ref<GameObject> score;  // the label; its own object when the scene names none

  void update() override;
};

}  // namespace arcade
