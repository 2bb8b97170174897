// fallingcube: a cube whose fall animation waits until the fighter walks under it.
#pragma once
#include "platform/game.h"

namespace arcade {

class fallingcube : public Component {
public:
  void start() override {
    anim_ = gameObject()->animator.get();
    if (Animator* a = anim_.get()) a->enabled = false;
  }
  void onTriggerEnter(GameObject& other) override {
    if (other.tag != "Player") return;
    if (Animator* a = anim_.get()) a->enabled = true;
  }

private:
  Ref<Animator> anim_;
};

}  // namespace arcade
