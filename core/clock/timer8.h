// timer8: a best-time display that also counts the player's passes through its trigger volume.
#pragma once
#include "platform/game.h"

namespace arcade {

class timer8 : public Component {
public:
  static inline int highscore = 0;

  Ref<GameObject> score;  // its label

  void update() override { setText(score.get(), "HighScore : " + formatNumber(highscore)); }
  void onTriggerEnter(GameObject& other) override {
    if (other.tag == "Player") ++highscore;
  }
};

}  // namespace arcade
