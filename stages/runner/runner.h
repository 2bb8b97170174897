// runner: the auto-running runners as one template over what differs between them. A runner runs
// forward by itself at its class's `speed` (there is no input gate) and only jumps; hazards, power-ups,
// speed-up zones and the finish line work on its class-wide fields. Footing (any contact, from its
// first step) and jump are the stage kit's. Each runner class supplies:
//
//   keyJump    the jump key (W) jumps, from the ground only (otherwise the on-screen `jumpp` jumps, even in the air)
#pragma once
#include "core/controls/controls.h"
#include "platform/game.h"
#include "stages/kit/controller.h"

namespace arcade {

template <class Self>
class runner : public kit::controller<Self> {
public:
  static constexpr kit::Footing footing = kit::Footing::AnyTouch;
  static constexpr float defaultJump = 2;
  static constexpr float runningSpeed = 5;
  static inline float speed = runningSpeed;  // raised by speed-up zones, 0 while down or finished
  static inline float speedup = 0;           // the charged boost: +1 per power-up, never spent
  static inline bool isHit = false;          // knocked down by a hazard until its respawn
  static inline Vec3 jump{0, 2, 0};
  static inline Ref<Animator> anim;

  void start() override {
    isHit = false;
    speedup = 0;
    jump = {0, 2, 0};
    anim = this->gameObject()->animator.get();
    speed = runningSpeed;
    this->takeBody();
  }

  void update() override {
    this->gameObject()->setEulerAngles({0, 90, 0});
    this->gameObject()->translate({0, 0, deltaTime() * speed});
    if constexpr (Self::keyJump) {
      if (controls::pressed(controls::Action::Jump) && this->isGrounded) this->jumpNow();
    }
    this->playState(isHit ? "hit" : this->isGrounded ? "running" : "jumping");
  }

  // A speed-up zone adds the charged boost; with nothing charged it adds nothing.
  void onTriggerEnter(GameObject& other) override {
    if (other.tag == "speedup") speed += speedup;
  }
};

template <class T>
void registerRunner(ClassBuilder<T>& c) {
  kit::registerController(c);
  c.global("speed", &T::speed);
  c.global("speedup", &T::speedup);
  c.global("isHit", &T::isHit);
  c.global("jump", &T::jump);
  c.global("anim", &T::anim);
}

}  // namespace arcade
