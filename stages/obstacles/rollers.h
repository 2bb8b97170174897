// rollers: the rollers' run ("rollers", 17 s in) and the stage's clock win: from the moment the stage
// clock shows 30 or less, every frame asks the stage controller for the win.
#pragma once
#include "platform/game.h"

namespace arcade {

class rollers : public Component {
public:
  static constexpr int kWinClock = 30;
  Ref<Animator> anim;

  void start() override;
  void update() override;
  Task Example();
};

}  // namespace arcade
