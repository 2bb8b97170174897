// crashanim: publishes the vehicle's animation so the obstacles can play "crash" on it.
#pragma once
#include "platform/game.h"

namespace arcade {

class crashanim : public Component {
public:
  static inline Ref<Animator> anim;
  void start() override { anim = gameObject()->animator.get(); }
};

}  // namespace arcade
