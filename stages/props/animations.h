// animations: plays its object's "barrels" state 3 s after it starts.
#pragma once
#include "platform/game.h"

namespace arcade {

class animations : public Component {
public:
  void start() override {
    startCoroutine("barrels");
    anim_ = gameObject()->animator.get();
  }
  Task barrels() {
    co_await wait(3);
    if (Animator* a = anim_.get()) a->play("barrels");
  }

private:
  Ref<Animator> anim_;
};

}  // namespace arcade
