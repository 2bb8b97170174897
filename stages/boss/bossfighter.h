// bossfighter: the fighter of the boss stages (`bombboss`, `bombboss1`), one design with a set of
// class-wide fields for each. It walks left and right along its own x axis on held keys and
// buttons (which add up, each playing "walk"), jumps from "ground", and wins the stage once the
// stage clock shows 10 seconds or less: surviving the boss is the only way to win.
//   D / A walk, W jumps; buttons: moverighttrue/false, moverlefttrue/false, jumptrue.
#pragma once
#include "core/stage/rules.h"
#include "platform/game.h"
#include "stages/kit/controller.h"
#include "stages/kit/heldbuttons.h"

namespace arcade {

template <class Self>
class bossfighter : public kit::heldbuttons<kit::controller<Self>> {
public:
  // Class-wide, one set for each boss stage's fighter.
  static inline bool input = true;   // its input gate
  static inline bool onehit = true;  // its hit flag: a hazard hurts only while it is set
  static inline Ref<Animator> anim;
  static inline float speed = 2;
  static inline Vec3 jump{0, 2, 0};

  static constexpr int kWinClock = 10;
  static constexpr kit::Footing footing = kit::Footing::Ground;
  static constexpr float defaultJump = 1;
  static constexpr Vec3 walkAxis{1, 0, 0};

  void jumptrue() {
    if (input && this->isGrounded) this->jumpNow();
  }

  void start() override {
    this->releaseButtons();
    onehit = true;
    input = true;
    jump = {0, 2, 0};
    anim = this->gameObject()->animator.get();
    speed = 2;
    this->takeBody();
  }

  void update() override {
    if (input) {
      this->eachHeld([this](int d) { this->walk(float(d) * speed); });
      if (controls::pressed(controls::Action::Jump) && this->isGrounded) this->jumpNow();
    }
    stage::winWhenTheClockShows(kWinClock);
  }
};

template <class T>
void registerBossFighter(ClassBuilder<T>& c) {
  kit::registerController(c);
  c.global("input", &T::input);
  c.global("onehit", &T::onehit);
  c.global("anim", &T::anim);
  c.global("speed", &T::speed);
  c.global("jump", &T::jump);
  c.method("jumptrue", &T::jumptrue);
  kit::registerHeldButtons(c);
}

}  // namespace arcade
