// randomanimation: the helicopter's manoeuvres. Its own clock counts down from 60 once a second; every
// frame it draws 1 or 2 (logged), and while its clock shows 34, 29, 24 or 19 plays "wingleft" for 1,
// "heliright" for 2, so the draw of the last frame of that second is the manoeuvre that stays. At 14
// it plays "missiles".
#pragma once
#include "platform/game.h"

namespace arcade {

class randomanimation : public Component {
public:
  static inline Ref<Animator> anim;

  float timeLeft = 60;
  int number = 0;

  void start() override;
  void update() override;
  Task LoseTime();
};

}  // namespace arcade
