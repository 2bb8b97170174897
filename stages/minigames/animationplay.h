// animationplay: the grade board of the timing games. It publishes its animation component for the
// grades; R plays "perfect" on it.
#pragma once
#include "platform/game.h"

namespace arcade {

class animationplay : public Component {
public:
  static inline Ref<Animator> anim;

  void start() override { anim = gameObject()->animator.get(); }
  void update() override {
    if (!keyDown(Key::R)) return;
    if (Animator* a = anim.get()) a->play("perfect");
  }
};

}  // namespace arcade
