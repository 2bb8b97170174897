// missleattack: the helicopter's missile attack. Its own clock counts down from 60 once a second;
// while it shows 15 (45 s into the stage) "missileattack" plays every frame and the stage clock gains
// 10 seconds, once.
#pragma once
#include "platform/game.h"

namespace arcade {

class missleattack : public Component {
public:
  static inline Ref<Animator> anim;
  static constexpr float kAttackAt = 15;
  static constexpr int kBonus = 10;

  float timeLeft = 60;
  int timeplus = 1;  // 1 until the clock bonus is given

  void start() override;
  void update() override;
  Task LoseTime();
};

}  // namespace arcade
