// highscores: shows the running score, which carries from stage to stage.
#pragma once
#include "platform/game.h"

namespace arcade {

class highscores : public Component {
public:
  static inline float highscore = 0;  // running score
  static constexpr float lostFlash = 1.5f;  // seconds the label flashes after the score was cleared

  Ref<GameObject> score;  // the label; its own object when the scene names none

  void start() override;
  void update() override;

private:
  float shown_ = 0;       // the score shown last frame
  float flashLeft_ = 0;   // seconds of the lost-score flash still to go
  Color color_{1, 1, 1, 1};  // the label's own colour, between flashes
};

}  // namespace arcade
