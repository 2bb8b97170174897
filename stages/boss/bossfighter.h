// bossfighter: the fighter of the boss stages, one design over the class-wide fields of each stage's
// controller (`bombboss`, `bombboss1`). It walks left and right along its own x axis on held keys and
// buttons (which add up, each playing "walk"), jumps from "ground", and wins the stage once the
// stage clock shows 10 seconds or less: surviving the boss is the only way to win.
//   D / A walk, W jumps; buttons: moverighttrue/false, moverlefttrue/false, jumptrue.
#pragma once
#include "core/stage/rules.h"
#include "platform/game.h"
#include "stages/kit/controller.h"
#include "stages/kit/heldbuttons.h"

namespace arcade {

template <class Self, class Gate>
class bossfighter : public kit::controller<Self>, public Gate, public kit::heldbuttons {
public:
  static constexpr int kWinClock = 10;
  static constexpr kit::Footing footing = kit::Footing::Ground;
  static constexpr float defaultJump = 1;
  static constexpr Vec3 walkAxis{1, 0, 0};

  void jumptrue() {
    if (Gate::input && this->isGrounded) this->jumpNow();
  }

  void start() override {
    releaseButtons();
    Gate::onehit = true;
    Gate::input = true;
    Self::jump = {0, 2, 0};
    Gate::anim = this->gameObject()->animator.get();
    Self::speed = 2;
    this->takeBody();
  }

  void update() override {
    if (Gate::input) {
      eachHeld([this](int d) { this->walk(float(d) * Self::speed); });
      if (keyDown(Key::W) && this->isGrounded) this->jumpNow();
    }
    stage::winWhenTheClockShows(kWinClock);
  }
};

template <class T>
void registerBossFighter(ClassBuilder<T>& c) {
  kit::registerController(c);
  c.global("speed", &T::speed);
  c.global("jump", &T::jump);
  c.method("jumptrue", &T::jumptrue);
  kit::registerHeldButtons(c);
}

}  // namespace arcade
