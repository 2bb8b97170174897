// runner: the auto-running runners as one template over what differs between them. A runner runs
// forward by itself at its class's `speed` (there is no input gate) and only jumps; hazards, power-ups,
// speed-up zones and the finish line work on its class-wide fields. Each runner class supplies:
//
//   keyJump    W jumps, from the ground only (otherwise the on-screen `jumpp` jumps, even in the air)
#pragma once
#include "platform/game.h"

namespace arcade {

template <class Self>
class runner : public Component {
public:
  static constexpr float runningSpeed = 5;
  static inline float speed = runningSpeed;  // raised by speed-up zones, 0 while down or finished
  static inline float speedup = 0;           // the charged boost: +1 per power-up, never spent
  static inline bool isHit = false;          // knocked down by a hazard until its respawn
  static inline Vec3 jump{0, 2, 0};
  static inline Ref<Animator> anim;

  float jumpForce = 2;
  bool isGrounded = false;

  void start() override {
    isHit = false;
    speedup = 0;
    jump = {0, 2, 0};
    anim = gameObject()->animator.get();
    speed = runningSpeed;
    body_ = gameObject()->body.get();
  }

  void update() override {
    gameObject()->setEulerAngles({0, 90, 0});
    gameObject()->translate({0, 0, deltaTime() * speed});
    if constexpr (Self::keyJump) {
      if (keyDown(Key::W) && isGrounded) jumpNow();
    }
    if (Animator* a = anim.get()) a->play(isHit ? "hit" : isGrounded ? "running" : "jumping");
  }

  void onCollisionEnter(const Collision&) override { isGrounded = true; }
  void onCollisionStay(const Collision&) override { isGrounded = true; }
  void onCollisionExit(const Collision&) override { isGrounded = false; }

  // A speed-up zone adds the charged boost; with nothing charged it adds nothing.
  void onTriggerEnter(GameObject& other) override {
    if (other.tag == "speedup") speed += speedup;
  }

protected:
  void jumpNow() {
    if (body_) body_->addForce(jump * jumpForce, ForceMode::Impulse);
    isGrounded = false;
  }

private:
  Rigidbody* body_ = nullptr;
};

template <class T>
void registerRunner(ClassBuilder<T>& c) {
  c.template field<float>("jumpForce", &T::jumpForce);
  c.global("speed", &T::speed);
  c.global("speedup", &T::speedup);
  c.global("isHit", &T::isHit);
  c.global("jump", &T::jump);
  c.global("anim", &T::anim);
}

}  // namespace arcade
